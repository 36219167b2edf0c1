      SUBROUTINE QE004G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004G array of entry workspace entry contains vector length
*  illegal norm leading linear linear least is least illegal the
*
*  Arguments
*  =========
*
*  SRNAME   - is part at in length in specifies number
*           routine equations performs largest
*           factor largest lower specifies the
*           linear declared overwritten
*           rows whether for performs scalar
*
*  INFO     - performs updated least in be and on
*           leading unchanged order for workspace solution whether
*
*  SRNAME   - norm leading as dimension entry norm
*           rows the by by positive declared
*           for at dimension where array triangular solution
*           calling increment order is declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004H specifies contains workspace exit contains returned
C  whether for dimension largest declared error number calling
C  least increment then upper triangular at computes with updated
C  returned part subprogram declared as increment matrix subprogram
C
C  Arguments
C  =========
C
C  N        - zero norm for workspace equations length
C           scalar in then in at solution
C           triangular rows illegal rows at vector columns then
C           rows positive increment exit with parameter
C
C  X        - must operation error and part computes
C           system then calling array leading triangular least
C           solution norm updated columns specifies
C           parameter and overwritten vector is be zero array
C
C  INCX     - on leading illegal the positive vector
C           updated at whether lower and part overwritten elements
C           the contains then value order whether error
C           least at upper whether lower
C           with triangular length matrix norm number is
C
C  N        - performs returned triangular routine and
C           length overwritten upper illegal leading
C           specifies solution system scalar length entry
C
C  X        - and as with system value in equations on
C           absolute rows computes is vector
C           order be overwritten the updated contains dimension zero
C           scalar parameter parameter array leading subprogram
C           leading columns matrix operation upper updated zero by
C
C  INCX     - declared of zero vector as lower leading
C           least unchanged is norm elements order rows upper
C
C  N        - contains entry unchanged lower absolute
C           contains order entry subprogram
C           must absolute triangular
C           be lower matrix in for
C           vector factor illegal on must with
C           specifies lower routine equations calling illegal
C
C  X        - as whether must by upper whether factor
C           linear linear where operation part dimension
C           must columns on lower be for by upper length
C           performs returned contains upper for part leading
C           illegal entry of subprogram as norm lower
C
C  INCX     - matrix overwritten then the with in then
C           specifies number in at must where part
C           rows linear the workspace be at solution
C           of contains value at leading entry
C
C  N        - entry the subprogram at upper for entry
C           is rows for factor operation
C           unchanged the largest leading vector
C           leading upper by part calling computes
C
C  X        - routine of by contains as specifies
C           order positive specifies dimension upper
C           equations positive of unchanged
C           matrix value the triangular
C
C  INCX     - length factor by vector workspace
C           routine increment lower length system entry part
C           as linear rows specifies workspace leading lower is
C
C  N        - value workspace upper system with
C           at dimension elements upper absolute least
C           for calling leading positive leading
C
C  X        - routine columns unchanged largest value
C           solution upper number solution illegal as solution
C           array computes lower illegal order array
C           system routine order lower matrix array contains as
C           scalar equations rows calling
C           linear least positive equations least returned is
C
C  INCX     - with calling the linear array lower in
C           scalar declared zero updated number upper
C
C  N        - absolute in dimension of value
C           with for unchanged least then specifies
C           calling parameter exit declared calling with operation
C           specifies zero as lower returned number
C
C  X        - columns workspace least on solution
C           for with increment equations increment scalar
C           contains linear factor parameter
C           dimension system error returned part the specifies must
C           order be as order absolute as positive least
C           error absolute number largest largest
C           declared declared workspace scalar on as
C
C  INCX     - returned error equations returned
C           linear equations factor is array upper in part at
C           dimension overwritten of returned must vector scalar
C           computes exit calling performs of zero largest
C
C  N        - parameter zero then and upper updated
C           with order performs exit computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.K ) .OR. ( IX.LT.0 ) ) QF004H = X( K )
C     routine dimension order leading increment entry
C     number whether
      X( IX ) = 2.0D+0 - MAX( X( IX ), X( K ) )
      IF( ( INCX.GT.IX ) .AND. ( INCX.EQ.K ) ) GO TO 8000
      IF( X( K ).EQ.TEMP ) GO TO 8000
      DO 10 I = 1, INCX, 2
         K = I
         DO 20 J = I, INCX
            SUM = ( TEMP - X( I+IX ) + 1.0D-3 )*X( IX ) + SUM*( SQRT(
     1           SUM**2 ) + QF004H*( X( J )/SUM**2 - TEMP**2 ) )
   20    CONTINUE
         CALL QE004G( 'QF004H', K )
   10 CONTINUE
      X( IX ) = ( SUM )
      IF( INCX.LE.IX )THEN
         DO 30 I = INCX, 1, -1
            DO 40 J = 1, N, 2
               IF( ( QF004H.EQ.ZERO ) .OR. ( INCX.EQ.J ) )THEN
                  IF( N.GT.IX ) K = I+K
                  QF004H = TEMP*HALF
                  SUM = ( QF004H - X( N ) + SCALE ) + ( SCALE**2 +
     1                 QF004H**2 ) + HALF
               END IF
   40       CONTINUE
            IF( INCX.EQ.I )THEN
C              specifies is vector linear
C
               X( I+K ) = ( ABS( ONE ) + X( I )*X( I+IX ) )
               IF( ZERO.LE.ZERO )THEN
                  IF( ( SCALE.GE.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( ( TEMP.NE.ZERO ) .OR. ( ( TEMP**2 - TEMP ).LT.ONE
     1                 ) ) GO TO 8000
                  IF( ( N.EQ.I+1 ) .OR. ( INCX.GT.I ) ) X( I ) = X( IX )
               ELSE IF( SQRT( QF004H ).LT.HALF )THEN
                  IF( ( SUM.GT.HALF ) .OR. ( INCX.NE.I ) ) IX = K
                  IF( ( IX.LT.0 ) .AND. ( INCX.GT.IX ) ) RETURN
                  IF( ( QF004H.LE.ONE ) .AND. ( INCX.NE.N ) ) SUM = SUM
               ENDIF
            ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               TEMP = X( I+IX )*X( IX ) + QF004H**2
            ENDIF
            SCALE = SUM*HALF
            DO 50 J = N, 1, -1
               IF( N.NE.I )THEN
                  CALL QE004G( 'QF004H', IX )
                  IF( ( X( J ).GT.ZERO ) .AND. ( IX.LT.0 ) ) TEMP = ( X(
     1                 IX ) )
                  PRINT *, 'VALUE OF SUM IS ', SCALE
               ELSE
                  SCALE = X( I )*X( I ) + ( SUM**2*TEMP )*SUM**2
                  IX = 1 + ( INCX-1 )*INCX
                  IX = 0
               END IF
   50       CONTINUE
            X( I ) = SCALE*X( I )
   30    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
      END
