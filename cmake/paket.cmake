# What `cmake --install` adds to the programs (whose rules are in app/qt): the manual pages, the
# AppStream metainfo, the copyright and changelog; and the Debian package that `cpack -G DEB`
# (`make package`) builds from it all.
include(GNUInstallDirs)

# Manual pages and the changelog go in compressed and without a time stamp, as Debian wants them.
set(velmora_gepackt)
foreach(quelle man/velmora.1 man/velmora-ephem.1 man/velmora-render.1 paket/changelog)
  get_filename_component(name "${quelle}" NAME)
  set(ziel "${PROJECT_BINARY_DIR}/paket/${name}.gz")
  add_custom_command(OUTPUT "${ziel}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/paket"
    COMMAND gzip -9 -n -c "${PROJECT_SOURCE_DIR}/${quelle}" > "${ziel}"
    DEPENDS "${PROJECT_SOURCE_DIR}/${quelle}" VERBATIM)
  list(APPEND velmora_gepackt "${ziel}")
endforeach()
add_custom_target(velmora_paketdateien ALL DEPENDS ${velmora_gepackt})
list(FILTER velmora_gepackt INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${velmora_gepackt} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${PROJECT_BINARY_DIR}/paket/changelog.gz" paket/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES paket/de.velmora.Velmora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmora developers <velmora@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmora developers <velmora@example.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The charts are labelled in DejaVu Sans, which fontconfig finds at run time; Qt's print and file
# dialogs take their German texts from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "visibility of the Moon and planets over a year\n"
    "Velmora shows for a whole year when the Moon, the planets and your own\n"
    "objects are above the horizon at your site, with their brightness,\n"
    "diameter, elongation, illuminated fraction and distance. velmora-ephem\n"
    "computes the year file for any site; velmora-render draws the charts\n"
    "without a window.\n"
    ".\n"
    "Velmora zeigt für ein ganzes Jahr, wann Mond, Planeten und eigene Objekte\n"
    "am Beobachtungsort über dem Horizont stehen, mit Helligkeit, Durchmesser,\n"
    "Elongation, beleuchtetem Teil und Entfernung. velmora-ephem berechnet die\n"
    "Jahresdatei für jeden Ort; velmora-render zeichnet die Diagramme ohne\n"
    "Fenster.")
include(CPack)
