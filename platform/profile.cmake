# Private-profile (INI) files.
add_library(parloven_profile STATIC ${CMAKE_CURRENT_SOURCE_DIR}/PrivateProfile.cpp)
target_include_directories(parloven_profile PUBLIC ${PROJECT_SOURCE_DIR})
