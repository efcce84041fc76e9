#pragma once

// All that code which reports events needs, under short names.

#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

using Korvane::AnalyticDomain::Abstraction::IAnalytic;

namespace AnalyticExtension = Korvane::AnalyticDomain::Extension::AnalyticExtension;
namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
