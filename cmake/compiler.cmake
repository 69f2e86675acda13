set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough
  # Records are built with designated initialisers that leave the defaults out.
  -Wno-missing-field-initializers
  # std::stable_sort in this standard library calls a function that the library itself marks as deprecated.
  -Wno-deprecated-declarations
  # A server replays our battles, so floating-point results may not depend on the optimiser.
  -ffp-contract=off
  -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold)

set(VANTORRA_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(VANTORRA_SANITIZERS)
  add_compile_options(-fsanitize=${VANTORRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VANTORRA_SANITIZERS})
endif()

set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR})
