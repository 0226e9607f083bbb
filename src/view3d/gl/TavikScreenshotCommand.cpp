// The command-line screenshot: "--screenshot OUT [--size WxH] [--schraegbild] [FILE | --example NAME]"
// renders a project offscreen after its glides have finished and writes the picture, without showing a window.
#include "TavikScreenshotCommand.h"

#include "TavikFigureBuilder.h"
#include "TavikOffscreenDisplay.h"

#include <charconv>

namespace {

// Splits at the first 'x' or 'X', and each side must be a whole decimal number from 1 to 16384. So
// "1280x720" gives 1280 and 720. "1280x" fails on the empty height, "12x34x5" fails because
// from_chars stops before the second x, and "-5x5" fails on the sign check.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto number = [](const std::string& s, int& out) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= 16384;
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

// Upper bound for SettleScene; a scene still moving after this many steps is rendered as it
// stands.
constexpr int kMaxSettleSteps = 400;

} // namespace

// Scans first for "--screenshot"; without it the request is reset and true is returned, so
// arguments meant for other modes are never checked here. With it, every argument must be a known
// option or the single project file.
bool ParseScreenshotRequest(const std::vector<std::string>& Arguments, tScreenshotRequest& Request,
                            std::string& Error) {
    Request = {};
    size_t i = 0;
    bool any = false;
    for (const auto& a : Arguments) any = any || a == "--screenshot";
    if (!any) return true;
    Request.Requested = true;
    while (i < Arguments.size()) {
        const std::string& a = Arguments[i];
        // These options take the next argument as their value. A repeated option overwrites the
        // earlier one, so "--size 800x600 --size 640x480" leaves 640x480.
        if (a == "--screenshot" || a == "--size" || a == "--example") {
            if (i + 1 >= Arguments.size()) {
                Error = a + " needs a value";
                return false;
            }
            const std::string& value = Arguments[i + 1];
            if (a == "--screenshot") {
                Request.Output = value;
            } else if (a == "--size") {
                if (!ParseSize(value, Request.Width, Request.Height)) {
                    Error = "--size expects WIDTHxHEIGHT, e.g. 1280x720";
                    return false;
                }
            } else {
                Request.Example = value;
            }
            i += 2;
            continue;
        }
        if (a == "--schraegbild") {
            Request.Schraegbild = true;
            ++i;
            continue;
        }
        // Any other argument beginning with '-' is rejected here, before it could be taken for a
        // file name.
        if (!a.empty() && a[0] == '-') {
            Error = "unknown option " + a;
            return false;
        }
        if (!Request.ProjectFile.empty()) {
            Error = "only one project file can be given";
            return false;
        }
        Request.ProjectFile = a;
        ++i;
    }
    // "--screenshot" is known to be present with a value, so this only catches an empty value
    // string.
    if (Request.Output.empty()) {
        Error = "--screenshot needs an output file";
        return false;
    }
    // Giving neither a file nor an example passes; only both together are rejected.
    if (!Request.ProjectFile.empty() && !Request.Example.empty()) {
        Error = "give either a project file or --example, not both";
        return false;
    }
    return true;
}

// Each step updates the camera first and then recomputes constructions. It stops at the first step
// after which neither camera glide runs and no smooth change is pending, counting that step, so an
// already still scene returns 1.
int SettleScene(tObjectControls& Objects, tCamera& Camera, int MaxSteps) {
    for (int step = 0; step < MaxSteps; ++step) {
        Camera.Update();
        Objects.UpdateConstructions();
        if (!Camera.IsPositionMoveInProgress() && !Camera.IsLookPositionMoveInProgress() &&
            Objects.GetPendingSmoothChanges().empty())
            return step + 1;
    }
    return MaxSteps;
}

int RenderScreenshot(tObjectControls& Objects, tScene& Scene, tCamera& Camera, tBugReport& BugReport,
                     const tScreenshotRequest& Request, std::string& Error) {
    // The return value is ignored: hitting the step limit does not stop the render.
    SettleScene(Objects, Camera, kMaxSettleSteps);
    // The surface, context and framebuffer belong to this local object and go when the function
    // returns.
    tOffscreenDisplay offscreen(Objects, Scene, Camera, BugReport, Request.Width, Request.Height);
    if (!offscreen.IsValid()) {
        Error = "Cannot render: " + offscreen.GetError();
        return 1;
    }
    if (Request.Schraegbild)
        offscreen.Display().SetObliqueCamera(FitSchraegbild(Objects, Request.Width, Request.Height));
    // One picture: memory matters more than the last bit of speed.
    offscreen.Display().GetDevice().SetQueueLimited(true);
    offscreen.Display().GetDevice().SetFewVariants(true);
    offscreen.Render();
    // The display calls below are not wrapped by tOffscreenDisplay, so its context and framebuffer
    // are made current for them here.
    offscreen.MakeCurrent();
    // The picture is in the framebuffer: what made it can go before the picture is read and written.
    offscreen.Display().ReleaseFrameCaches();
    if (!offscreen.Display().SaveScreenShot(Request.Output)) {
        Error = offscreen.Display().GetScreenShotError();
        return 1;
    }
    return 0;
}
