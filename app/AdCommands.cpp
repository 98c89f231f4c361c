// The driver's commands for the ad stand-in: its fill rate and calls, how a video ends, the consent answer.
#include <ostream>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"

namespace Quillon::Lustra {
namespace {

// With no arguments this prints the recorded ad calls, one a line. Otherwise the only accepted
// form is "fill" and a number.
bool Ads(DriverContext& c, const std::vector<std::string>& args) {
    if (args.empty()) {
        for (const std::string& line : c.game.ads().Calls()) c.out << line << "\n";
        return true;
    }
    double rate = 0;
    // The checks run left to right, so the number is parsed only after the word count and "fill"
    // have passed. ParseSeconds already refuses negative and non-finite values, which leaves only
    // the upper bound to test: 0.25 is accepted, while 1.5 parses and then fails on rate > 1.
    if (args.size() != 2 || args[0] != "fill" || !ParseSeconds(c, args[1], rate) || rate > 1) {
        c.err << "error: ads | ads fill F (F from 0 to 1)\n";
        return false;
    }
    c.game.ads().SetFillRate(rate);
    return true;
}

bool Video(DriverContext& c, const std::vector<std::string>& args) {
    using Ending = Engine::Desktop::DesktopAds::Ending;
    // Any count other than one leaves the word empty, which matches no ending and so lands in the
    // usage error.
    const std::string word = args.size() == 1 ? args[0] : "";
    if (word != "earn" && word != "close" && word != "fail") {
        c.err << "error: video earn|close|fail\n";
        return false;
    }
    const Ending ending = word == "earn" ? Ending::Earned : word == "close" ? Ending::Closed : Ending::Failed;
    // A valid word at the wrong moment is only a notice: the command still returns true, so the
    // script is not marked as failed.
    if (!c.game.ads().EndVideo(ending)) c.err << "notice: no video is showing\n";
    return true;
}

bool Consent(DriverContext& c, const std::vector<std::string>& args) {
    const std::string word = args.size() == 1 ? args[0] : "";
    if (word != "agree" && word != "disagree") {
        c.err << "error: consent agree|disagree\n";
        return false;
    }
    if (!c.game.ads().AnswerConsent(word == "agree")) c.err << "notice: no consent form is showing\n";
    return true;
}

const bool registered = RegisterDriverCommand("ads", Ads) && RegisterDriverCommand("video", Video) &&
                        RegisterDriverCommand("consent", Consent);

}  // namespace
}  // namespace Quillon::Lustra
