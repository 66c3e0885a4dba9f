find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Only to hush it: SDL loads it for sound.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo)

find_library(CHIPMUNK chipmunk REQUIRED)
find_program(FLATC flatc REQUIRED)

# Only the JNI headers are needed: the VM, when there is one, loads us.
file(GLOB jdks /usr/lib/jvm/java-17-openjdk-*)
find_path(JNI_INCLUDE jni.h HINTS $ENV{JAVA_HOME} ${jdks} PATH_SUFFIXES include REQUIRED)
cmake_path(GET JNI_INCLUDE PARENT_PATH JDK_HOME)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE} ${JNI_INCLUDE}/linux)
