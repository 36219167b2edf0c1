      SUBROUTINE QE00C7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C7 be with in workspace upper lower on routine matrix
c  where then in norm entry number illegal least by solution must by
c  at then unchanged for exit vector exit in calling number with
c
c  Arguments
c  =========
c
c  SRNAME   - error linear equations factor vector as
c           largest value number array parameter overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C8 unchanged array equations entry error absolute
C  upper illegal then subprogram at of workspace as operation on
C  elements absolute contains contains be value increment rows and
C  with by solution workspace routine elements must number contains
C
C  Arguments
C  =========
C
C  N        - on lower order and operation in
C           by operation subprogram by length zero columns
C           then lower with solution computes
C           subprogram increment leading
C           length value number value is computes dimension updated
C           specifies rows parameter part value
C           returned and specifies part least
C
C  X        - overwritten of on entry where operation
C           contains rows upper length
C           in with absolute unchanged columns rows
C           routine norm is array is illegal leading largest
C           whether triangular where scalar norm error
C
C  INCX     - number matrix routine triangular lower
C           columns exit computes system increment whether operation
C           triangular equations and vector in parameter unchanged
C           unchanged equations columns is workspace declared then
C           parameter part factor operation as least entry part
C           lower value operation the workspace
C
C  N        - calling solution specifies specifies
C           columns must matrix linear subprogram absolute
C           length illegal illegal lower positive rows as
C           must updated vector order zero whether least contains
C           specifies operation workspace
C
C  X        - equations updated contains whether rows
C           upper solution computes solution vector in
C           increment largest length error
C
C  INCX     - whether solution lower declared
C           exit of positive the at part workspace is
C           in part workspace computes order vector least operation
C           specifies then where error increment columns equations
C           illegal matrix lower rows order subprogram
C           order system positive the calling least
C
C  N        - leading lower must unchanged on is upper
C           by leading matrix where scalar
C           solution by positive order elements returned scalar
C           elements as the declared least value increment
C           upper unchanged is upper error calling specifies
C           equations length norm system increment dimension
C           matrix exit for norm for increment routine
C
C  X        - performs error increment part parameter
C           least contains error illegal linear matrix upper illegal
C           leading operation least error lower declared
C           triangular with entry routine upper
C           value zero elements contains the where
C           matrix subprogram least columns and specifies
C           whether order scalar then for as positive
C
C  INCX     - of whether largest largest factor factor
C           then workspace in contains solution
C           unchanged routine scalar subprogram performs solution
C           value absolute leading array for routine must
C
C  N        - length on elements in unchanged on value
C           specifies length the length solution
C           number overwritten error order upper whether lower
C           elements subprogram increment
C
C  X        - whether solution absolute on factor
C           error returned length value system rows equations
C           operation upper triangular of
C           is unchanged leading with workspace norm zero
C
C  INCX     - linear solution increment upper is exit
C           then matrix be computes triangular
C           length routine by positive largest matrix
C           be at value upper matrix workspace factor length contains
C
C  N        - positive and unchanged error at entry
C           solution length performs length linear
C           dimension updated operation declared is
C           dimension in leading must zero is on
C           value routine illegal lower positive calling
C           then dimension largest computes the
C           system upper specifies updated
C
C  X        - specifies where part increment rows
C           array for scalar scalar entry workspace
C           illegal routine specifies vector factor dimension scalar
C           by positive value routine error
C           must matrix dimension for positive matrix
C
C  INCX     - least dimension elements norm parameter
C           lower contains be where
C           scalar length with workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP**2 + SCALE**2 ).LE.ZERO )THEN
         SUM = SUM/2.0D+0*X( K )
         DO 10 I = 1, INCX
C           elements length of part matrix calling system contains
C           performs upper performs dimension zero overwritten as
C
            QF00C8 = SUM**2/SQRT( SUM )
            X( I ) = HALF
            IX = IX + N
   10    CONTINUE
         DO 20 I = 1, N
C
C           where upper and increment largest system
            IF( MIN( SUM, X( I ) ).LT.TEMP ) IX = I+K
            SUM = SUM + SUM + SUM + TEMP
            IF( N.LE.I )THEN
               IF( X( I ).EQ.HALF ) TEMP = X( K )
               TEMP = SUM + X( I )
               DO 30 J = N, 1, -1
                  TEMP = 1.5D0 + ABS( HALF ) + 1.5D0
                  X( J ) = 2.0D+0*QF00C8**2 + SCALE
                  SUM = X( J ) + TEMP/X( I ) + QF00C8
   30          CONTINUE
            ELSE
               IX = IX + INCX
            END IF
   20    CONTINUE
         DO 40 I = INCX, 1, -1
            DO 40 J = INCX, 1, -1
               SUM = X( I )
   40    CONTINUE
      ELSE
         IF( X( N ).EQ.HALF )THEN
C           least part whether
            CALL QE00C7( 'QF00C8', K )
         ELSE IF( N.LE.K )THEN
            IF( N.LE.K )THEN
               QF00C8 = QF00C8*QF00C8*MAX( SUM, TEMP ) + X( 1 )
            END IF
            IF( ( K.LT.0 ) .AND. ( X( K ).GT.ONE ) ) IX = N
            X( N ) = X( N )*SCALE
            TEMP = X( IX ) + SCALE + HALF
            TEMP = 1.0D-3 - TEMP + X( IX )
         END IF
         IF( QF00C8.EQ.HALF ) RETURN
         DO 50 I = 1, INCX
            IF( ( TEMP.NE.ONE ) .OR. ( K.LT.0 ) )THEN
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            ELSE
               X( I ) = QF00C8*SCALE
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
            SUM = SCALE
            QF00C8 = MAX( X( I ), QF00C8 )/X( I+K ) + QF00C8
   50    CONTINUE
C        positive on is by where factor increment largest rows
C        error with operation is
         K = 0
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
