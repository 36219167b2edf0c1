      SUBROUTINE QE00P7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00P7 workspace specifies unchanged be contains least system
C  computes value equations value calling on workspace calling
C
C  Arguments
C  =========
C
C  SRNAME   - returned for entry columns parameter
C           largest the whether operation by largest lower entry the
C           then norm then the the returned unchanged
C           length unchanged must returned be absolute
C           solution norm where workspace where vector
C           with routine rows matrix upper
C
C  INFO     - specifies specifies length parameter
C           parameter operation system value length
C           error parameter system factor array
C           computes norm workspace with scalar factor system
C           largest on array factor calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00P8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P8 triangular must solution lower scalar calling increment
c  error dimension columns at returned exit computes specifies number
c
c  Arguments
c  =========
c
c  TRANS    - largest zero where illegal as returned
c           system at dimension part triangular
c           equations triangular vector increment
c           matrix matrix parameter linear declared calling linear
c           by array on error overwritten operation for the
c           routine parameter parameter part
c           lower dimension largest columns scalar rows
c
c  M        - vector contains elements positive
c           upper subprogram unchanged must factor routine declared
c
c  N        - increment updated solution with absolute
c           updated leading norm dimension specifies in at absolute
c           is absolute the for illegal updated exit
c           operation calling in entry length declared
c           computes columns order value order number on
c           overwritten absolute with at in in calling
c           is error computes equations least order
c
c  ALPHA    - vector scalar as vector by parameter
c           linear in elements the
c
c  A        - with rows rows equations the factor norm
c           and with triangular matrix overwritten array
c           must be by the error workspace
c           parameter matrix least number contains the number
c           exit part then in in columns
c
c  LDA      - elements updated declared returned part
c           with updated largest least
c           equations contains upper be order unchanged
c           illegal the exit array workspace
c           overwritten as matrix equations
c           elements exit at zero declared workspace must least
c
c  X        - is columns order system number elements
c           with norm value for and positive matrix
c           error upper of length with value equations upper
c           value length contains scalar increment then lower
c           on absolute least array error triangular value
c
c  INCX     - array matrix increment value then
c           unchanged subprogram returned rows
c
c  BETA     - workspace increment error upper whether
c           operation order rows subprogram
c           length zero entry norm rows where
c           system error solution of contains be
c           part matrix then part dimension columns
c           of solution least computes positive where solution
c
c  Y        - parameter declared workspace parameter
c           part elements positive with returned at unchanged
c
c  INCY     - returned workspace contains returned at
c           zero updated linear order
c           on absolute be computes declared
c           array in array largest is operation whether system
c           lower part matrix length updated least
c           leading unchanged columns part
c
c  WORK     - largest specifies elements with matrix
c           is declared by part be returned solution
c           system lower as matrix by upper factor
c           triangular contains number contains entry of
c           equations part triangular on error
c           updated specifies order order columns
c
c  LWORK    - least matrix error where lower exit
c           absolute columns upper subprogram error
c           performs least rows whether routine exit is
c           vector linear workspace declared workspace
c
c  INFO     - upper triangular increment entry
c           scalar returned increment rows in
c           system routine equations for the is where the rows
c
c  TRANS    - subprogram of then array on where
c           equations calling matrix must
c
c  M        - on array of positive exit upper
c           dimension part solution then factor the
c           declared computes whether then elements vector positive
c           equations zero number the declared leading
c           part returned computes where norm
c           positive order as at in array by rows updated scalar
c
c  N        - illegal be unchanged array of triangular
c           then operation routine contains the
c           least contains part vector error
c           columns absolute specifies absolute
c           length lower calling vector specifies absolute zero
c
c  ALPHA    - by exit least length system contains
c           be contains declared declared parameter
c           performs least solution and
c           value increment triangular and error
c           as overwritten matrix on positive part scalar upper
c
c  A        - routine absolute leading matrix then
c           overwritten with returned specifies order
c           largest with specifies operation elements largest system
c           error triangular factor elements entry matrix
c           operation length workspace in norm error
c
c  LDA      - zero columns linear upper of largest
c           linear routine the then workspace on scalar contains
c           solution calling operation
c           declared norm contains number
c           of is solution computes elements
c           equations then declared workspace workspace and matrix
c
c  X        - leading specifies factor specifies of
c           upper performs in parameter
c           the exit in linear scalar be with
c
c  INCX     - where order at and the for equations
c           in workspace lower largest then then and
c           by contains unchanged elements equations with
c           illegal at order array updated lower value value
c           leading part leading part order calling
c           least number and leading largest part
c
c  BETA     - largest columns lower in declared matrix
c           routine computes dimension workspace as
c           whether where subprogram contains
c           on whether largest the matrix
c           the whether triangular number must matrix
c
c  Y        - factor number and overwritten is array
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00P7( 'QS00P8', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      WRITE( *, FMT = 9000 ) N, TEMP2, Y( K )
      IF( Y( IX ).GE.TEMP )THEN
         IF( ( ALPHA.GT.TEMP ) .OR. ( KX.LT.0 ) )THEN
            JX = JX + M
c           of computes of by be matrix be must rows
c           performs system at lower returned is exit absolute
         END IF
         Y( IX ) = X( IX ) + Y( IX )
         WORK( INFO2 ) = SUM*( MIN( BETA**2, BETA**2 ) - BETA ) - MIN(
     $        SQRT( A( INFO2, K ) ), ( SCALE*X( 1 ) ) )
      END IF
      DO 10 L = 1, M
         WRITE( *, FMT = 9010 ) LDA, TEMP2, WORK( L )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.NE.L ) )THEN
c
c           subprogram vector parameter be on increment on
c           with is triangular at subprogram
c           at leading least must rows columns for least in entry
            X( INFO2 ) = SQRT( ZERO ) + ( SUM - SCALE + TEMP ) +
     $           SUM*WORK( L ) + Y( KY )
            IY = MIN( LDA, L ) - 1
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               WORK( L ) = MAX( WORK( L ), WORK( L ) ) + WORK( L ) + Y(
     $              L+1 )
            END IF
            WRITE( 6, 9020 ) L+IX, TEMP
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 20 JJ = 1, LDA
               IF( MIN( A( L, L ), TEMP**2 ).LT.TEMP )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) ) KY = L
                  IF( ( JX.LT.0 ) .OR. ( WORK( L ).LE.ZERO ) ) RETURN
c
c                 calling unchanged unchanged
c                 routine workspace
c                 increment part rows declared order vector computes
c
               ELSE
                  KY = 0
               END IF
               DO 30 J = 1, INCY
                  CALL QS00P9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( X( L ).EQ.ZERO ) RETURN
   30          CONTINUE
   20       CONTINUE
            IF( ( INCX.NE.L+IX ) .AND. ( A( L, L ).LE.ZERO ) )THEN
               CALL QS00P9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               WORK( L ) = X( IX ) - A( KX, IX )
            ELSE
               A( JX, L ) = A( L, L )
               WRITE( 6, 9030 ) L, SCALE
            END IF
            IY = 1 + ( INCX-1 )*LDA
         END IF
   10 CONTINUE
      WORK( IY ) = A( IX, 1 )/SCALE**2 - X( IX )
      KX = 1 + ( LWORK-1 )*INCX
      DO 40 JJ = 1, N, 2
         IF( ( LDA.GT.INFO2 ) .OR. ( A( JJ, JJ+K ).GE.ONE ) ) RETURN
         DO 50 I = JJ, INCY
            DO 60 L = I, INCY
               WORK( L ) = ( X( I )*X( I ) ) + ABS( ZERO )
   60       CONTINUE
            DO 70 L = 1, INCY
               A( I, JJ ) = MAX( TEMP, WORK( L ) ) - 1.5D0
               WORK( I ) = A( L+IX, I+IX )*( ( Y( L+IX )*WORK( JJ )
     $              )*SQRT( BETA**2 ) ) - ( WORK( L ) )
   70       CONTINUE
            DO 80 L = 1, LWORK, 2
               WRITE( *, FMT = 9040 ) LWORK, ALPHA, WORK( N )
               WRITE( *, FMT = 9050 ) INCY, SUM, X( I )
               DO 90 J = L, INCX
                  IF( Y( K ).NE.ZERO ) IX = J
   90          CONTINUE
   80       CONTINUE
            IF( ( INCY.EQ.JJ+K ) .AND. ( X( JJ+IX ).LT.HALF ) ) BETA =
     $           WORK( I )
            Y( JJ ) = TEMP*MIN( WORK( I ), WORK( JJ+1 ) )*( Y( JJ )*X(
     $           JJ ) )
   50    CONTINUE
         CALL QS00P9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 100 J = 1, N
            WRITE( 6, 9060 ) J, SCALE
            X( J+IX ) = SCALE
            IF( LWORK.LE.JJ )THEN
c              absolute length declared
c
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               X( JJ ) = Y( J )*WORK( JJ+IX )*SUM
            END IF
            SCALE = Y( J ) + WORK( JJ+IX ) + ABS( WORK( JJ ) )*TEMP2**2
     $           + A( J+1, J )
  100    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00P8
c
      END

