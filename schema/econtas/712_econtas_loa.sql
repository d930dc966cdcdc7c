-- The event-account table of the older PCASP layout, keyed by the court's
-- event code as a whole number; the events registry deletes an event's rows
-- there with the event. Added only where the suite has not added it already.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NBCASP_EVENTOS_CONTAS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE NBCASP_EVENTOS_CONTAS (
      EVENTOTCMPA INTEGER NOT NULL,
      CONTA       VARCHAR(12),
      LANCAMENTO  INTEGER)';
END^
SET TERM ; ^
