import { createHashRouter } from "react-router";
import { ScreenError } from "@/frame/errors/ScreenError";
import { NotFoundPage } from "@/frame/routing/NotFoundPage";
import { RouteGuard } from "@/frame/routing/RouteGuard";
import { AppLayout } from "./AppLayout";
import { routeElements } from "./routeElements";
import { type RouteName, routeTable } from "./routeTable";

const guardedRoutes = Object.entries(routeElements).map(([name, Screen]) => ({
  path: routeTable[name as RouteName],
  element: (
    <RouteGuard>
      <Screen />
    </RouteGuard>
  ),
}));

export const appRouter = createHashRouter([
  {
    path: "/",
    element: <AppLayout />,
    errorElement: <ScreenError />,
    children: [...guardedRoutes, { path: "*", element: <NotFoundPage /> }],
  },
]);
