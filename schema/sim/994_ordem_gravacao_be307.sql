-- The ledger BE 307 is read back from its table too: numbered as
-- it is staged, as the other ledgers (971), so that a rerun, or a run that
-- took the competence over from another, sends its lines in the order of a
-- run alone.
ALTER TABLE SIM_BE307 ADD ORDEM_GRAVACAO BIGINT;

SET TERM ^ ;

CREATE TRIGGER SIM_BE307_ORDEM FOR SIM_BE307 BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

SET TERM ; ^
