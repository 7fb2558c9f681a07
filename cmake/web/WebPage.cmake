# The page: index.html (the shell), index.js, index.wasm and index.data (the assets and the fonts, preloaded),
# with the installable page's manifest, icons and service worker beside them, in SQ_WEB_PAGE_DIR.
set(SQ_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web page is written")
set(page_src ${PROJECT_SOURCE_DIR}/src/platform/app/web)
set(web_dir ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(font_dir ${SQ_FONT_FILE} DIRECTORY)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

set_target_properties(streetquake PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${SQ_WEB_PAGE_DIR})
target_link_options(streetquake PRIVATE
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # the packaged HTML minifier is not called correctly by this Emscripten
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  # SDL's audio driver calls two helpers of Emscripten's that only Emscripten's own SDL port asks for (named
  # in a file: their names begin with '$', which the build's shell would expand).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_sq_web_back','_sq_web_list_buttons']"
  -lidbfs.js
  "SHELL:--shell-file ${page_src}/shell.html"
  "SHELL:--pre-js ${page_src}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${SQ_FONT_FILE}@${SQ_FONT_FILE}"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET streetquake APPEND PROPERTY LINK_DEPENDS ${page_src}/shell.html ${page_src}/pre.js
  ${asset_files})

# The icons, painted by the game's own code run under Node when the page is built.
add_executable(web_icons ${PROJECT_SOURCE_DIR}/tools/WebIcons.cpp ${PROJECT_SOURCE_DIR}/src/scenes/content/AppIcon.cpp)
target_link_libraries(web_icons PRIVATE platform_render platform_app)
# Compiled at once: this Emscripten would fetch() the wasm, which Node cannot do for a file.
target_link_options(web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
# The manifest beside them, and the service worker named after this build's files.
add_custom_target(web_page ALL
  COMMAND node $<TARGET_FILE:web_icons> ${SQ_WEB_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_src}/manifest.webmanifest ${SQ_WEB_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -DPAGE=${SQ_WEB_PAGE_DIR} -DTEMPLATE=${page_src}/sw.js.in
          -P ${web_dir}/ServiceWorker.cmake
  VERBATIM)
add_dependencies(web_page streetquake web_icons)
