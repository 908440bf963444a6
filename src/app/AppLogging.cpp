#include "AppLogging.h"

Q_LOGGING_CATEGORY(lcApp, "ledgerine.app")
