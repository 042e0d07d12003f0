# Checks that the documents of the package agree with the build: the AppStream id and launchable
# are the installed desktop entry's name, the home page is the package's, and the newest release
# of the metainfo, the newest entry of the Debian changelog and the manual pages all name the
# project's version. A version raised in one place only fails here.
# Usage: cmake -DASSETS=... -DAPP_ID=... -DHOMEPAGE=... -DPACKAGE=... -DVERSION=...
#              -P package_metadata.cmake
set(problems "")
function(expect what text pattern)
    if(NOT text MATCHES "${pattern}")
        set(problems "${problems}  ${what} does not match ${pattern}\n" PARENT_SCOPE)
    endif()
endfunction()
string(REPLACE "." "\\." version "${VERSION}")
string(REPLACE "." "\\." app_id "${APP_ID}")
string(REPLACE "." "\\." homepage "${HOMEPAGE}")

file(READ "${ASSETS}/${APP_ID}.metainfo.xml" metainfo)
expect("metainfo id" "${metainfo}" "<id>${app_id}</id>")
expect("metainfo launchable" "${metainfo}"
       "<launchable type=\"desktop-id\">${app_id}\\.desktop</launchable>")
expect("metainfo home page" "${metainfo}" "<url type=\"homepage\">${homepage}</url>")
# The first <release> is the newest.
string(REGEX MATCH "<release [^>]*version=\"[^\"]*\"" newest_release "${metainfo}")
expect("newest metainfo release" "${newest_release}" "version=\"${version}\"$")

file(STRINGS "${ASSETS}/debian/changelog" changelog_head LIMIT_COUNT 1 ENCODING UTF-8)
expect("changelog's first line" "${changelog_head}" "^${PACKAGE} \\(${version}\\) ")

foreach(page man/miv.1 man/bg/miv.1)
    file(STRINGS "${ASSETS}/${page}" title REGEX "^\\.TH " ENCODING UTF-8)
    expect("${page} title line" "${title}" "\"${PACKAGE} ${version}\"")
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The package's documents disagree with the build:\n${problems}")
endif()
