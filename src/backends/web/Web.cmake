# The browser build: the same game and SDL backend compiled by emscripten against SDL2 and
# its libraries built by tools/build-web.sh (ZORVA_WEB_PREFIX), with the browser's frame
# callback as the main loop and the save kept in IndexedDB.
if(NOT ZORVA_WEB_PREFIX)
  message(FATAL_ERROR "ZORVA_WEB_PREFIX: the folder tools/build-web.sh built SDL2 into")
endif()
set(P ${ZORVA_WEB_PREFIX})

# nlohmann/json is header-only: its Debian headers serve, alone, without the rest of /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)

add_library(zorva_web_sdl INTERFACE)
target_include_directories(zorva_web_sdl SYSTEM INTERFACE ${P}/include/SDL2 ${P}/include
  ${CMAKE_BINARY_DIR}/json-include)
# By full path: a -l of these makes emcc fetch its own ports.
target_link_libraries(zorva_web_sdl INTERFACE
  ${P}/lib/libSDL2_mixer.a ${P}/lib/libSDL2_ttf.a ${P}/lib/libfreetype.a
  ${P}/lib/libSDL2_image.a ${P}/lib/libSDL2.a ${P}/lib/libsqlite3.a)

set(ZORVA_WEB_FLAGS -fexceptions -Wno-deprecated-experimental-coroutine
  -include ${CMAKE_SOURCE_DIR}/src/core/Compat.hpp)
add_compile_options(${ZORVA_WEB_FLAGS} -Oz)
add_link_options(-Oz)

file(GLOB_RECURSE ZORVA_WEB_ALL CONFIGURE_DEPENDS
  src/core/*.cpp src/engine/*.cpp src/backends/*.cpp src/store/*.cpp src/progress/*.cpp
  src/model/*.cpp src/play/*.cpp src/screens/*.cpp src/audio/*.cpp src/voice/*.cpp src/app/*.cpp)
# The desktop's host functions; the browser's are in backends/web. flite is in the voice
# module below, which the game reaches through voice/web/WebVoice.cpp.
list(FILTER ZORVA_WEB_ALL EXCLUDE REGEX ".*/src/backends/sdl/Host\\.cpp$")
list(FILTER ZORVA_WEB_ALL EXCLUDE REGEX
  ".*/src/(voice/(Flite|Espeak)(Voice|Calls)|voice/web/module/.*)\\.cpp$")
add_executable(zorva ${ZORVA_WEB_ALL})
target_include_directories(zorva PRIVATE src)
target_link_libraries(zorva PRIVATE zorva_web_sdl)
# The page puts the data packages at /data.
target_compile_definitions(zorva PRIVATE ZORVA_DATA_INSTALLED="/data" ZORVA_DATA_IN_BUILD=""
  ZORVA_VERSION="${PROJECT_VERSION}")
set_property(TARGET zorva APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/backends/web/sdl-helpers.js)
set_target_properties(zorva PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(zorva PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library ${CMAKE_SOURCE_DIR}/src/backends/web/sdl-helpers.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[zorva_sdl_helpers]" -sMIN_WEBGL_VERSION=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,ccall]"
  "-sEXPORTED_FUNCTIONS=[_main,_zorva_back,_zorva_later_data_loaded,_zorva_dump,_zorva_drop,_zorva_wake]")

# The built-in voice as a module of its own, fetched by the page after the first frame:
# flite with its US English, its lexicon and the voice slt. It runs in a worker
# (voice/web/module/voice-worker.js), or in the page where there are no workers.
add_executable(zorva_voice src/voice/FliteVoice.cpp src/voice/web/module/VoiceModule.cpp
  src/voice/web/module/FliteLinked.cpp)
target_include_directories(zorva_voice PRIVATE src)
target_include_directories(zorva_voice SYSTEM PRIVATE ${P}/include)
target_link_libraries(zorva_voice PRIVATE ${P}/lib/libflite_cmu_us_slt.a
  ${P}/lib/libflite_usenglish.a ${P}/lib/libflite_cmulex.a ${P}/lib/libflite.a)
set_target_properties(zorva_voice PROPERTIES OUTPUT_NAME voice SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(zorva_voice PRIVATE -fexceptions -sMODULARIZE=1 -sEXPORT_NAME=ZorvaVoice
  -sENVIRONMENT=web,worker -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0
  "-sEXPORTED_RUNTIME_METHODS=[ccall,HEAP16]"
  "-sEXPORTED_FUNCTIONS=[_zorva_voice_say,_zorva_voice_rate,_zorva_voice_samples,_zorva_voice_warm_up,_zorva_voice_load]")
