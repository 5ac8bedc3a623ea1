import { useId } from "react";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import layout from "@/spelling/controls/layout.module.css";

interface ContinueCardProps {
  title: string;
  statusLabel: string;
  status: string;
  onContinue: () => void;
}

export function ContinueCard({ title, statusLabel, status, onContinue }: ContinueCardProps) {
  const id = useId();
  return (
    <Card as="li" className={layout.stack}>
      <div id={id}>
        <h3>{title}</h3>
        <p className={layout.quiet}>{statusLabel}</p>
        <p>{status}</p>
      </div>
      <Button aria-describedby={id} onClick={onContinue}>
        Continue
      </Button>
    </Card>
  );
}
