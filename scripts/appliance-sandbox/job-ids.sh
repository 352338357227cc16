# The job's ids on this machine (sourced by run-main.sh): job_ids_first and
# the ids after it, as many as the supervisor maps into the job's user
# namespace (JobIds::Count), so that the job's root is job_ids_first here.
# No user, group or subordinate id range of this machine may use them.
job_ids_first=1879048192
job_ids_count=65536

# job_ids_user: who on this machine uses one of the job's ids ("user NAME
# (uid N)", ...); empty when nobody does.
job_ids_user() {
  local last=$((job_ids_first + job_ids_count - 1)) name id group first count file
  in_range() { [[ $1 =~ ^[0-9]{1,10}$ ]] && ((10#$1 >= job_ids_first && 10#$1 <= last)); }
  while IFS=: read -r name _ id group _; do
    if in_range "$id"; then printf 'user %s (uid %s)' "$name" "$id"; return; fi
    if in_range "$group"; then printf 'user %s (gid %s)' "$name" "$group"; return; fi
  done < <(getent passwd)
  while IFS=: read -r name _ id _; do
    if in_range "$id"; then printf 'group %s (gid %s)' "$name" "$id"; return; fi
  done < <(getent group)
  for file in /etc/subuid /etc/subgid; do
    [ -r "$file" ] || continue
    while IFS=: read -r name first count; do
      [[ $first =~ ^[0-9]{1,10}$ && $count =~ ^[0-9]{1,10}$ ]] || continue
      if ((10#$first <= last && 10#$first + 10#$count > job_ids_first)); then
        printf '%s of %s (%s to %s)' "$name" "$file" "$first" "$((10#$first + 10#$count - 1))"
        return
      fi
    done < "$file"
  done
}
