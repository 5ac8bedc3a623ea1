import { UserRound } from "lucide-react";
import type { UserRecord } from "@/data/records/user";
import { Spinner } from "@/frame/controls/Spinner";
import { useMediaUrl } from "@/frame/media/useMediaUrl";
import styles from "./profile.module.css";

export function ProfilePicture({ user, alt }: { user: UserRecord; alt: string }) {
  const { url, loading } = useMediaUrl(user.customProps?.tovali?.profilePicture);
  const standIn = loading ? <Spinner /> : <UserRound aria-hidden />;
  return <div className={styles.picture}>{url ? <img src={url} alt={alt} /> : standIn}</div>;
}
