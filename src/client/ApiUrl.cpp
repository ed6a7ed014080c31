/*
 * Composes addresses on the save server. The other functions build a path, with the date left out
 * when it is 0, and pass it to ApiUrl, which puts the host in front.
 */
#include "client/ApiUrl.h"

#include "common/Settings.h"
#include "common/Text.h"

namespace {

std::string RevisionUrl(int saveID, int saveDate, const char* suffix)
{
    // With the suffix ".kgs", save 5 gives "/static/5.kgs" for a date of 0 and "/static/5_7.kgs"
    // for a date of 7.
    return ApiUrl(Format("/static/%d", saveID) + (saveDate ? Format("_%d", saveDate) : "") + suffix);
}

} // namespace

std::string ApiUrl(const std::string& path)
{
    return "http://" + settings::ApiHost() + "/Relicta" + path;
}

std::string SaveInfoUrl(int saveID, int saveDate)
{
    return ApiUrl(Format("/Browse/View.json?ID=%d", saveID) + (saveDate ? Format("&Date=%d", saveDate) : ""));
}

std::string SaveDataUrl(int saveID, int saveDate)
{
    return RevisionUrl(saveID, saveDate, ".kgs");
}

std::string SaveThumbnailUrl(int saveID, int saveDate)
{
    return RevisionUrl(saveID, saveDate, "_small.qxi");
}

std::string AvatarUrl(const std::string& username)
{
    // Encoded, so that a slash or a space in a name cannot alter the path.
    return ApiUrl("/static/avatars/" + URLEncode(username) + ".qxi");
}
