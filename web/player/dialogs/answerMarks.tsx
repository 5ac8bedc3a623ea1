const mark = { width: 24, height: 24, viewBox: "0 0 24 24" };

export const correctMarkIcon = (
  <svg {...mark} aria-hidden="true">
    <path
      fill="var(--color-success)"
      fillRule="evenodd"
      d="M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20Zm4.4 6.2 1.2 1.2-7 7-4.2-4.2L7.6 11l3 3Z"
    />
  </svg>
);

export const wrongMarkIcon = (
  <svg {...mark} aria-hidden="true">
    <circle cx="12" cy="12" r="10" fill="var(--color-error)" />
    <path
      d="m8.5 8.5 7 7m0-7-7 7"
      stroke="var(--color-on-primary)"
      strokeWidth="1.5"
      strokeLinecap="round"
    />
  </svg>
);

function optionIcon(color: string) {
  return (
    <svg {...mark} aria-hidden="true">
      <rect
        x="3"
        y="3"
        width="18"
        height="18"
        rx="5"
        fill="var(--color-surface)"
        stroke={color}
        strokeWidth="1.5"
      />
      <rect x="7" y="7" width="10" height="10" rx="2.5" fill={color} />
    </svg>
  );
}

export const correctOptionIcon = optionIcon("var(--color-success)");
export const wrongOptionIcon = optionIcon("var(--color-error)");
