# The engine layer and the game, compiled alike by the native build (CMakeLists.txt) and the browser build
# (web/CMakeLists.txt): one list of sources, one set of warnings, one layer guard. LUSTRA_ROOT is the repository.

# The warnings every build of ours compiles with; call it before the targets it should reach are made.
macro(lustra_warnings)
  add_compile_options(-Wall -Wextra)
  if(LUSTRA_STRICT_WARNINGS)
    add_compile_options(-Wconversion -Wshadow)
    # Clang's -Wconversion also takes in signedness, which GCC's leaves out for C++: both builds warn alike.
    if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
      add_compile_options(-Wno-sign-conversion)
    endif()
  endif()
  if(LUSTRA_WERROR)
    add_compile_options(-Werror)
  endif()
endmacro()

# The engine layer: the interfaces the game talks to, and nothing of any backend.
macro(lustra_engine_library)
  file(GLOB LUSTRA_ENGINE_SOURCES CONFIGURE_DEPENDS ${LUSTRA_ROOT}/src/platform/*.cpp)
  add_library(lustra_engine STATIC ${LUSTRA_ENGINE_SOURCES})
  target_include_directories(lustra_engine PUBLIC ${LUSTRA_ROOT}/src)
endmacro()

# Writes, under `dir`, a file for each header that stops a build including it with "<header> <reason>"; a file
# already holding its text is left alone, so nothing rebuilds for it.
function(lustra_guard_headers dir reason)
  foreach(header ${ARGN})
    set(guard "#error \"${header} ${reason}\"\n")
    if(EXISTS ${dir}/${header})
      file(READ ${dir}/${header} written)
    else()
      set(written "")
    endif()
    if(NOT written STREQUAL guard)
      file(WRITE ${dir}/${header} "${guard}")
    endif()
  endforeach()
endfunction()

# Game code includes no backend: in its build every backend header, and the SDL, SQLite, cairo and fontconfig
# headers, resolve to a file that stops the build with the reason.
set(LUSTRA_LAYER_GUARD ${CMAKE_BINARY_DIR}/layer-guard)
file(GLOB_RECURSE LUSTRA_BACKEND_HEADERS RELATIVE ${LUSTRA_ROOT}/src CONFIGURE_DEPENDS
  ${LUSTRA_ROOT}/src/platform/headless/*.h ${LUSTRA_ROOT}/src/platform/sqlite/*.h
  ${LUSTRA_ROOT}/src/platform/desktop/*.h ${LUSTRA_ROOT}/src/platform/sdl/*.h ${LUSTRA_ROOT}/src/platform/web/*.h)
lustra_guard_headers(${LUSTRA_LAYER_GUARD} "belongs to a backend: game code talks to src/platform's interfaces only"
  ${LUSTRA_BACKEND_HEADERS} sqlite3.h SDL.h SDL2/SDL.h SDL_image.h SDL_ttf.h SDL_mixer.h
  SDL2/SDL_image.h SDL2/SDL_ttf.h SDL2/SDL_mixer.h cairo.h cairo/cairo.h fontconfig/fontconfig.h)
function(lustra_game_code target)
  target_include_directories(${target} BEFORE PRIVATE ${LUSTRA_LAYER_GUARD})
  target_link_libraries(${target} PUBLIC lustra_engine)
endfunction()

# The game itself and the scene that assembles it: it links the engine only.
macro(lustra_game_library)
  file(GLOB_RECURSE LUSTRA_GAME_SOURCES CONFIGURE_DEPENDS
    ${LUSTRA_ROOT}/src/core/*.cpp ${LUSTRA_ROOT}/src/board/*.cpp ${LUSTRA_ROOT}/src/economy/*.cpp
    ${LUSTRA_ROOT}/src/progression/*.cpp ${LUSTRA_ROOT}/src/services/*.cpp ${LUSTRA_ROOT}/src/localization/*.cpp
    ${LUSTRA_ROOT}/src/scene/*.cpp)
  add_library(lustra_game STATIC ${LUSTRA_GAME_SOURCES})
  lustra_game_code(lustra_game)
endmacro()
