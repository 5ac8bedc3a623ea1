import { Component, type ErrorInfo, type ReactNode } from "react";

interface ErrorCatcherProps {
  /** The tag of its log line. */
  name: string;
  renderError(error: unknown, reset: () => void): ReactNode;
  children: ReactNode;
}

interface ErrorCatcherState {
  hasError: boolean;
  error: unknown;
}

/** What the two error boundaries share. */
export class ErrorCatcher extends Component<ErrorCatcherProps, ErrorCatcherState> {
  override state: ErrorCatcherState = { hasError: false, error: null };

  static getDerivedStateFromError(error: unknown): ErrorCatcherState {
    return { hasError: true, error };
  }

  override componentDidCatch(error: unknown, { componentStack }: ErrorInfo) {
    console.error(`[${this.props.name}] Uncaught error:`, error, componentStack);
  }

  override render() {
    const { hasError, error } = this.state;
    const reset = () => this.setState({ hasError: false, error: null });
    return hasError ? this.props.renderError(error, reset) : this.props.children;
  }
}
