#include "core/records/DnsType.h"
