# The page: index.js and index.wasm from the program, index.data with the content, and the page's own
# files, all in one folder (build/web/page) that any static web server can serve.
set(VANTAGE_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(VANTAGE_PAGE_SOURCE "${PROJECT_SOURCE_DIR}/src/platform/app/web")
target_compile_definitions(vantage PRIVATE VANTAGE_CONTENT_DIR="/content")
set_target_properties(vantage PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${VANTAGE_PAGE_DIR}")
file(GLOB_RECURSE VANTAGE_CONTENT_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
list(FILTER VANTAGE_CONTENT_FILES EXCLUDE REGEX "/CMakeLists\\.txt$")
target_link_options(vantage PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=ccall
  "--js-library=${VANTAGE_PAGE_SOURCE}/library_vantage.js"
  # Everything under content/ but its build file: the game finds its files as on the desktop.
  "--preload-file=${PROJECT_SOURCE_DIR}/content@/content"
  "--exclude-file=*CMakeLists.txt")
set_property(TARGET vantage APPEND PROPERTY LINK_DEPENDS
  "${VANTAGE_PAGE_SOURCE}/library_vantage.js" ${VANTAGE_CONTENT_FILES})
foreach(page_file index.html page.js page.css)
  configure_file("${VANTAGE_PAGE_SOURCE}/${page_file}" "${VANTAGE_PAGE_DIR}/${page_file}" COPYONLY)
endforeach()
