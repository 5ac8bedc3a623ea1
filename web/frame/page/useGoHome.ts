import { useCallback } from "react";
import { useNavigate } from "react-router";

/** Opens the dashboard. It only navigates: the course machine stays where it is. */
export function useGoHome(): () => void {
  const navigate = useNavigate();
  return useCallback(() => void navigate("/"), [navigate]);
}
