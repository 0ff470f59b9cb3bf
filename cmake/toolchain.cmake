set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: the same seed and touches give the same game in every build.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pipe)

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are hashed relative to the checkout, so that several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The outside headers that nearly every file needs, parsed once for each target.
set(common_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional> <span>
  <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(dorvane_precompile target)
  target_precompile_headers(${target} PRIVATE ${common_headers} ${ARGN})
  # The compiled header differs from build to build, so ccache is given what it is made from instead.
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${common_headers} ${ARGN} ${glm_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

# Every source below a folder except its main.cpp, so that a new file needs no edit here.
function(dorvane_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(dorvane_library name folder)
  dorvane_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  dorvane_precompile(${name})
endfunction()
