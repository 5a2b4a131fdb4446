#pragma once
// The estate and building a clerk chose last in the house list, the owner list or the house
// wizard: the next of these windows he opens starts there.
namespace wy {

struct Context;
class PlaceCascade;

void rememberPlace(Context& ctx, const PlaceCascade& place);
// Shows the remembered place in freshly filled lists; false when none is remembered or it no
// longer exists (nothing is chosen then).
bool restorePlace(Context& ctx, PlaceCascade& place);

}  // namespace wy
