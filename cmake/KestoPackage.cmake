# The Debian package of Kesto: `cpack -G DEB` in a release build makes kesto_<version>_<arch>.deb of what
# `cmake --install` installs, which is the program and its desktop files, none of the developers' tools or tests.

set(CPACK_PACKAGE_NAME kesto)
set(CPACK_PACKAGE_VENDOR "The Kesto developers")
set(CPACK_PACKAGE_CONTACT "The Kesto developers <developers@kesto.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design labels and print them on thermal label printers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kesto)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_PACKAGE_DESCRIPTION "Kesto designs labels (text, dates, serial numbers, barcodes, QR codes, pictures, \
tables, spreadsheet rows) and prints them on thermal label printers over Bluetooth LE and Wi-Fi, with a template \
library shared through a cloud account.")

# The libraries the program links are found by dpkg-shlibdeps, and Qt's SVG plugins come with the SVG library.
# These are what it loads or reads at run time without linking them: OpenSSL for Qt's TLS, the secret
# service's client library for the password store, a Chinese font for the interface, Tesseract's library
# (opened when a picture is first read) and its data for reading text in pictures, the English speech model,
# the GStreamer plugins of the camera and microphone, and Qt's own texts in Chinese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libssl3, libsecret-1-0, fonts-wqy-microhei | fonts-noto-cjk, libtesseract5, tesseract-ocr-chi-sim, tesseract-ocr-eng, pocketsphinx-en-us, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n")
# The Bluetooth printers need BlueZ; Wayland desktops show Qt's windows natively with its plugin; the desktop's
# secret service keeps passwords past the end of a run.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bluez, qt6-wayland, gnome-keyring")

include(CPack)
