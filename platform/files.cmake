# Folders, file masks, drives and input/output error texts.
add_library(parloven_files STATIC
  ${CMAKE_CURRENT_LIST_DIR}/NameFolding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderListing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Drives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IoError.cpp)
target_include_directories(parloven_files PUBLIC ${PROJECT_SOURCE_DIR})
