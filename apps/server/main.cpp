/*
 * Runs the local server as a program of its own: it reads the options, blocks the stop signals,
 * starts the server, prints its address and sleeps until a signal arrives. Errors thrown on the
 * way end it with code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "local_server/local_server.h"

using Zendra::Vantorra::Server::LocalServer;
using Zendra::Vantorra::Server::LocalServerOptions;

int main(int argc, char** argv) try {
  LocalServerOptions options;
  options.OnError = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };

  CLI::App commandLine("Vantorra's game server, for players on this machine. It runs until it is interrupted.");
  commandLine.add_option("--port", options.Port, "The port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  commandLine.add_option("--data-dir", options.DataFolder, "Where the players are saved")->required();
  commandLine.add_option("--content-dir", options.ContentFolder, "The folder that holds 'records' and 'assets'")
      ->capture_default_str();
  commandLine.add_flag("--debug-endpoints", options.DebugEndpoints,
                       "Lets players set their balances, finish dungeons and erase themselves");
  CLI11_PARSE(commandLine, argc, argv);

  // Blocked before any thread starts, so that they all leave these signals to the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const LocalServer server(options);
  fmt::print("listening on {}\n", server.Address());
  // Output to a pipe is buffered, and the main thread sleeps next, so without the flush a reader
  // would wait for the address.
  std::fflush(stdout);
  int received = 0;
  // Returns 0 once a signal is taken, which becomes the exit code. Leaving main this way, rather
  // than being killed by the signal, lets the server's destructor run.
  return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
  fmt::print(stderr, "vantorra-server: {}\n", error.what());
  return 1;
}
