#pragma once

#include "server/Call.h"

// One function for each route of Service.cpp; docs/protocol.md tells what they take and give.
namespace server {

// Accounts.cpp
Answer Startup(Call& call);
Answer LogIn(Call& call);
Answer ShowProfile(Call& call);
Answer EditProfile(Call& call);

// Browsing.cpp
Answer Browse(Call& call);
Answer ListTags(Call& call);
Answer ViewSave(Call& call);
Answer ListComments(Call& call);

// Changes.cpp
Answer Upload(Call& call);
Answer Withdraw(Call& call);
Answer Vote(Call& call);
Answer Favour(Call& call);
Answer EditTag(Call& call);
Answer AddComment(Call& call);
Answer Report(Call& call);

// Downloads.cpp
Answer SendSaveData(Call& call);
Answer SendThumbnail(Call& call);
Answer SendAvatar(Call& call);
Answer SendScript(Call& call);
Answer SendUpdate(Call& call);

} // namespace server
