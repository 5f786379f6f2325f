#include "records/DnsType.h"
