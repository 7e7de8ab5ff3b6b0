# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, against the
# arm64 development packages installed through multiarch (dpkg --add-architecture
# arm64), and the programs run here under qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries and their CMake packages under
# /usr/lib/aarch64-linux-gnu, beside the host's: search the system as it is, but
# never run a program from it at build time and never link a host library.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# CTest runs the test programs and the game through this, and so does every test
# that starts the game itself (see DEEPREEL_RUN_PREFIX).
find_program(DEEPREEL_QEMU_AARCH64 qemu-aarch64)
if(DEEPREEL_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DEEPREEL_QEMU_AARCH64})
endif()
