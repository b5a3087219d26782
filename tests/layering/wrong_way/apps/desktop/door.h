// A front door's header.
#pragma once
