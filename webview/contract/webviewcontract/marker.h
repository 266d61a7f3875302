#pragma once
// base::Marker: the empty base of the objects that cross between the web-view client
// library and a browser back end.

namespace base {

class Marker {};

}  // namespace base
