// The answers to "--help" and "--version", given on the terminal before any window or display is opened.
#include "TavikCommandLineHelp.h"

tInfoRequest InfoRequestOf(const std::vector<std::string>& Arguments) {
    tInfoRequest request = tInfoRequest::None;
    for (const std::string& a : Arguments) {
        if (a == "--help" || a == "-h") return tInfoRequest::Help;
        if (a == "--version") request = tInfoRequest::Version;
    }
    return request;
}

std::string UsageText() {
    return "usage: kelvarion3d [FILE.kelvarion3d]\n"
           "       kelvarion3d --screenshot OUT.png [--size WxH] [--schraegbild] [FILE | --example NAME]\n"
           "       kelvarion3d --report OBJECT OUT.pdf|OUT.png [FILE | --example NAME]\n"
           "       kelvarion3d --help | --version\n";
}

std::string VersionText() {
    return std::string("Kelvarion3D ") + K3D_VERSION + "\n";
}
