# cmake -DPAGE=<folder> -DTEMPLATE=<sw.js.in> -P ServiceWorker.cmake: writes the page's service worker, named
# after what this build of the page holds.
set(sums "")
foreach(f index.html index.js index.wasm index.data)
  file(MD5 ${PAGE}/${f} sum)
  string(APPEND sums ${sum})
endforeach()
string(MD5 build "${sums}")
string(SUBSTRING ${build} 0 12 SQ_WEB_BUILD)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
