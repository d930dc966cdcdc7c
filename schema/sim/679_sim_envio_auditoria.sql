-- The send type of the rows an audit resend rebuilds, in the tables of its
-- month's deletions that had none.
ALTER TABLE SIM_CT513 ADD TPENVIO VARCHAR(1);
ALTER TABLE SIM_NF602 ADD TPENVIO VARCHAR(1);
ALTER TABLE SIM_IF603 ADD TPENVIO VARCHAR(1);
