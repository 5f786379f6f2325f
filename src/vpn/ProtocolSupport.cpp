#include "ProtocolSupport.h"

ProtocolSupport::~ProtocolSupport() = default;
