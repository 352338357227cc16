# Cross build for the appliance's processor, 64-bit ARM Linux (Debian 12):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Compilers from crossbuild-essential-arm64; the arm64 libraries from a sysroot
# of Debian's arm64 packages (scripts/build-arm64.sh makes it), by default
# arm64-sysroot/root beside this folder. Programs of the build run under
# qemu-aarch64-static, tests and test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(QOR_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../arm64-sysroot/root" CACHE PATH "The arm64 sysroot")
get_filename_component(QOR_ARM64_SYSROOT "${QOR_ARM64_SYSROOT}" ABSOLUTE)
# try_compile projects read this file again: they get the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QOR_ARM64_SYSROOT)
if(NOT EXISTS "${QOR_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "no arm64 sysroot at ${QOR_ARM64_SYSROOT}: scripts/build-arm64.sh makes it")
endif()
set(CMAKE_SYSROOT "${QOR_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the sysroot's .pc files and puts the sysroot before
# the paths they name.
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR}
    "${QOR_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QOR_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${QOR_ARM64_SYSROOT}")

# The machine has no binfmt_misc handler for arm64 programs: every test and
# every child a test starts goes through the emulator. QEMU_LD_PREFIX is the
# emulator's library root; QOR_TEST_EMULATOR is the prefix the test support
# puts before a program of this build that a test starts.
find_program(QOR_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
find_program(QOR_ENV_PROGRAM env REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${QOR_ENV_PROGRAM}" "QEMU_LD_PREFIX=${QOR_ARM64_SYSROOT}" "QOR_TEST_EMULATOR=${QOR_QEMU_AARCH64}" "${QOR_QEMU_AARCH64}")
