-- The plan account of a financial account, which the return on the old plan
-- of accounts checks against PLANOCONTAS; added only where the suite has not
-- added it already.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONTA' AND RDB$FIELD_NAME = 'CONCONTAPLANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONTA ADD CONCONTAPLANO VARCHAR(20)';
END^
SET TERM ; ^
