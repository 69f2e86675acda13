/*
 * A one-dimensional Kalman filter: each measurement pulls the value towards itself, by a share
 * that shrinks as the estimate grows more certain.
 */
#pragma once

namespace Zendra::Vantorra::Game::Screens {

/// Estimates a value that is taken to be constant from noisy measurements of it.
class Kalman {
 public:
  Kalman(double processNoise, double sensorNoise, double estimatedError, double initialValue)
      : _processNoiseCovariance(processNoise),
        _measureNoiseCovariance(sensorNoise),
        _value(initialValue),
        _estimationErrorCovariance(estimatedError) {}

  double GetFilteredValue(double measurement) {
    _estimationErrorCovariance += _processNoiseCovariance;
    // With the noises 0.25 and 302 and an error of 10023, the first gain is 10023.25 / 10325.25,
    // about 0.97, so a measurement of 100 moves the value from 0 to about 97. The error falls to
    // about 293, and the next gain is about 0.49.
    _kalmanGain = _estimationErrorCovariance / (_estimationErrorCovariance + _measureNoiseCovariance);
    _value += _kalmanGain * (measurement - _value);
    _estimationErrorCovariance *= 1 - _kalmanGain;
    return _value;
  }

  void SetParameters(double processNoise, double sensorNoise, double estimatedError) {
    SetParameters(processNoise, sensorNoise);
    _estimationErrorCovariance = estimatedError;
  }
  // Keeps the current error, and so the certainty gained so far; neither overload touches the
  // value.
  void SetParameters(double processNoise, double sensorNoise) {
    _processNoiseCovariance = processNoise;
    _measureNoiseCovariance = sensorNoise;
  }

  double GetProcessNoise() const { return _processNoiseCovariance; }
  double GetSensorNoise() const { return _measureNoiseCovariance; }
  double GetEstimatedError() const { return _estimationErrorCovariance; }

 private:
  double _processNoiseCovariance;
  double _measureNoiseCovariance;
  double _value;
  double _estimationErrorCovariance;
  double _kalmanGain = 0;
};

}  // namespace Zendra::Vantorra::Game::Screens
