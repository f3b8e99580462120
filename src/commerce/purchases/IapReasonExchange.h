#pragma once

#include "shell/records/IapSourceReason.h"

struct CommerceActionContext;

/// What made the player look at a purchase from an exchange: the exchange's own context.
IapReason ExchangeIapReason(const CommerceActionContext& context);
