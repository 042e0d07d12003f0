# Checks that the documents of the package agree with the build: the AppStream id and launchable
# are the installed desktop entry's name, the home page is the package's, and the newest release
# of the metainfo, the newest entry of the Debian changelog and the manual pages all name the
# project's version. A version raised in one place only fails here. The descriptions describe a
# player of tests.
# Usage: cmake -DASSETS=... -DSOURCE_DIR=... -DAPP_ID=... -DHOMEPAGE=... -DPACKAGE=... -DVERSION=...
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

# The program plays any test: the documents that describe it say so, in English and in Bulgarian,
# and none still claims that it needs no files.
file(READ "${ASSETS}/miv.desktop" entry)
string(REGEX MATCH "\nComment=[^\n]*" comment "${entry}")
string(REGEX MATCH "\nComment\\[bg\\]=[^\n]*" comment_bg "${entry}")
expect("desktop entry Comment" "${comment}" "test file")
expect("desktop entry Comment[bg]" "${comment_bg}" "файл с тест")
expect("metainfo description" "${metainfo}" "<p>[^<]*one test file[^<]*</p>")
expect("metainfo Bulgarian description" "${metainfo}" "<p xml:lang=\"bg\">[^<]*файл с тест[^<]*</p>")
file(READ "${SOURCE_DIR}/cmake/desktop.cmake" package_rules)
expect("the package's description" "${package_rules}"
       "CPACK_DEBIAN_PACKAGE_DESCRIPTION[^)]*test file")
foreach(document ${ASSETS}/miv.desktop ${ASSETS}/${APP_ID}.metainfo.xml ${ASSETS}/man/miv.1
                 ${ASSETS}/man/bg/miv.1 ${ASSETS}/debian/changelog
                 ${SOURCE_DIR}/cmake/desktop.cmake ${SOURCE_DIR}/README.md)
    file(READ "${document}" text)
    foreach(claim "Everything is built in" "no files" "Всичко е вградено"
                  "не се нуждае от файлове" "не чете и не записва файлове")
        string(FIND "${text}" "${claim}" at)
        if(NOT at EQUAL -1)
            set(problems "${problems}  ${document} still says \"${claim}\"\n")
        endif()
    endforeach()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The package's documents disagree with the build:\n${problems}")
endif()
