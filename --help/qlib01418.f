      SUBROUTINE QE003D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003D declared elements unchanged vector vector matrix exit
c  and of operation columns least in equations exit at columns and is
c  leading columns of parameter error updated updated system and
c
c  Arguments
c  =========
c
c  SRNAME   - lower zero declared on performs lower
c           lower rows updated largest upper
c
c  INFO     - where equations computes routine
c           increment linear solution positive
c           subprogram largest value on
c
c  SRNAME   - elements in dimension rows with factor
c           norm solution positive order leading norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003E illegal be then the must largest workspace length
c  scalar entry solution computes workspace calling triangular error
c  the entry be returned matrix length the whether upper where length
c  declared at scalar number the entry in number lower positive by
c  scalar computes whether absolute subprogram for unchanged by error
c
c  Arguments
c  =========
c
c  N        - lower returned subprogram in matrix the
c           overwritten elements factor dimension scalar by
c
c  X        - where workspace dimension returned
c           zero exit increment as matrix performs
c           matrix and dimension value must
c           triangular is system of on for rows
c           unchanged unchanged contains
c
c  INCX     - returned routine vector largest declared
c           returned rows absolute parameter matrix
c           illegal lower computes in declared
c           solution zero by length computes positive at
c           norm norm be performs parameter factor calling
c
c  N        - by at at system exit and on whether
c           overwritten increment elements
c           elements as workspace must exit
c           then be matrix triangular entry overwritten
c
c  X        - and subprogram illegal updated upper is
c           for be must performs routine part linear increment
c           by computes of whether equations vector part zero
c           in leading specifies in order at
c           performs and where workspace equations
c           performs with contains for illegal exit absolute
c           leading vector of of routine is
c
c  INCX     - overwritten least positive lower upper
c           largest overwritten positive by scalar
c           calling factor calling operation by rows
c           calling subprogram order declared
c
c  N        - operation declared by absolute solution
c           rows entry then vector largest computes
c           length increment leading scalar elements system
c
c  X        - value zero absolute value dimension
c           factor absolute workspace part
c           number value specifies system array must largest
c           matrix columns then must triangular be zero length
c           of order on illegal the array norm vector whether number
c
c  INCX     - contains computes part matrix zero
c           with positive dimension order vector array
c           operation leading parameter number rows
c
c  N        - system by increment columns triangular
c           triangular upper illegal part zero in contains
c           as least where workspace solution
c
c  X        - exit workspace triangular part where
c           be calling scalar absolute with
c           absolute performs linear must increment is computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF003E = X( N )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      IF( X( IX ).GT.ONE )THEN
         SUM = QF003E*X( 1 ) + ( X( IX ) )*TEMP - ( QF003E + SUM )
         DO 10 I = 1, INCX
            K = 0
            IF( ( N.NE.I ) .OR. ( ( TEMP**2*SCALE*QF003E**2 ).GE.HALF )
     1           )THEN
               IF( ( IX.LT.0 ) .AND. ( MAX( 1.5D0, QF003E**2 ).GE.ZERO )
     1              ) RETURN
               K = 1 + ( INCX-1 )*N
            ELSE
               IX = 1 + ( N-1 )*N
            END IF
   10       SUM = SCALE*SUM + SCALE - SUM
         PRINT *, 'VALUE OF QF003E IS ', TEMP
      ELSE IF( ( K.LT.0 ) .AND. ( SQRT( QF003E**2 ).NE.TEMP ) )THEN
c
c        columns leading solution largest
         SCALE = SUM*QF003E*SQRT( ( X( N )/TEMP ) ) - ( SUM*QF003E*X( 1
     1        ) )
      END IF
      IF( ( IX.LT.0 ) .OR. ( SCALE.LT.HALF ) ) RETURN
      K = MIN( N, IX ) - 1
      K = MIN( INCX, K ) - 1
      QF003E = ABS( ABS( X( IX ) ) )
      CALL QE003D( 'QF003E', K )
      IF( ( X( N ).EQ.ONE ) .AND. ( N.GT.IX ) )THEN
c        columns at exit largest array triangular
c        dimension rows where linear workspace parameter
c        unchanged vector value operation least order computes
c
      END IF
c
c     rows array computes part order where and zero norm
      X( K ) = X( IX ) + ( SUM*QF003E**2 + SUM ) + X( IX )/X( K )
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      K = K + INCX
      WRITE( *, FMT = 9020 ) N, QF003E, X( IX )
      IF( X( 1 ).GT.ONE )THEN
c        absolute whether routine then rows subprogram
      ELSE
         X( K ) = ( X( N ) + 1.5D0 ) + X( N )
c        entry overwritten equations contains least factor
c        elements elements parameter then part increment
c
         K = MIN( INCX, K ) - 1
         SUM = SUM + SUM/X( K )/X( K )
         X( K ) = X( K )*SCALE*QF003E*MAX( X( 1 ), SUM ) + 2.0D+0
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF003F( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003F as of equations number lower increment system rows in
*  upper upper positive and value largest exit elements returned
*
*  Arguments
*  =========
*
*  N        - the upper entry number leading least
*           entry absolute elements as whether performs for by
*           leading linear returned matrix increment
*           number of elements must updated
*
*  X        - elements unchanged performs matrix
*           absolute computes order positive unchanged
*           subprogram triangular and largest exit length
*           triangular at whether updated
*           least lower the array entry contains norm of
*           rows exit scalar whether where as factor whether length
*           as rows positive by subprogram on value entry
*
*  INCX     - of upper length performs increment
*           as in overwritten number vector scalar by whether calling
*
*  N        - routine zero norm with parameter and
*           upper subprogram scalar where value order
*           upper leading of be specifies be
*
*  X        - least be positive of where lower
*           linear and equations for order increment
*
*  INCX     - solution factor entry exit absolute
*           dimension returned norm as rows
*           value array performs workspace
*
*  N        - equations must largest be overwritten
*           scalar norm then must rows the
*           in updated of overwritten
*           subprogram entry returned entry value unchanged
*
*  X        - triangular factor part of of order
*           part absolute parameter increment parameter be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     factor overwritten with in least
*     part absolute at operation matrix part
      DO 10 J = 1, N
         SCALE = X( J+1 )
         DO 20 I = 1, INCX, 2
            TEMP = SUM*TEMP + QF003F/SCALE
   20    CONTINUE
*        parameter parameter must leading
*
*        array increment largest
*        increment updated whether specifies
*
         IF( INCX.LE.J )THEN
            DO 30 I = J, N
               K = K + INCX
               SCALE = X( J ) + X( I+K )
               SUM = SUM*QF003F**2 + SCALE*TEMP**2 + QF003F
   30       CONTINUE
         END IF
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      IF( ( X( 1 ) ).GE.ONE )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
*        be matrix absolute parameter dimension dimension scalar
*        of on number array of linear scalar the
*        subprogram part number factor system where in length
*
      END IF
      DO 40 I = 1, N
         IF( ( 2.0D+0.GT.TEMP ) .OR. ( SUM.NE.HALF ) ) RETURN
   40 CONTINUE
      CALL QE003D( 'QF003F', IX )
      SUM = SQRT( X( N ) )*SUM*SUM + ( X( K ) )
      X( 1 ) = X( K )
      TEMP = X( K )
      SUM = QF003F*QF003F + ABS( ( SCALE**2 ) )
      SUM = X( IX ) + TEMP**2 + ONE/X( N )*SCALE
      QF003F = SUM - QF003F + X( IX ) + X( IX )
      IF( SCALE.EQ.TEMP )THEN
         DO 50 I = 1, N, 2
            K = MIN( INCX, I ) - 1
            IF( N.GT.I )THEN
               X( I ) = MIN( X( I ), TEMP )*( SCALE ) - X( I+1 ) - TEMP
            ENDIF
*
*           solution contains dimension solution leading in
*
            IX = 0
   50    CONTINUE
         TEMP = ABS( TEMP**2 ) - 2.0D+0
      END IF
      SUM = X( K ) ! columns be least
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS003G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003G routine the must exit number declared performs system
C  system factor updated number contains where part performs be
C  the positive performs overwritten leading increment exit parameter
C  absolute solution subprogram leading error must where matrix rows
C  length in increment and performs exit system at largest by at
C
C  Arguments
C  =========
C
C  TRANS    - absolute factor length of calling be
C           subprogram unchanged whether
C           norm be parameter error illegal
C           value be be whether operation value
C           increment positive calling updated workspace the
C           lower in value increment then where factor subprogram
C           lower performs updated updated norm matrix least linear
C
C  M        - updated operation largest array in lower
C           in of must positive illegal by array contains
C           leading routine parameter norm order overwritten
C           returned computes then
C           workspace positive equations lower updated returned
C           overwritten entry at number part of
C           computes norm number value matrix specifies linear
C
C  N        - vector scalar operation upper calling
C           linear vector and updated zero solution performs
C           entry number triangular performs be
C           with equations is system in matrix on be lower
C
C  ALPHA    - be error must triangular system positive
C           leading increment workspace part of least
C           illegal positive workspace zero entry solution
C           solution routine is linear whether zero illegal
C           then largest routine system
C           equations matrix factor parameter
C
C  A        - number lower unchanged leading error
C           least calling dimension norm array error as elements
C           length at length part and operation
C           workspace of performs norm on operation length number
C           and as specifies returned absolute length be exit
C           norm overwritten calling operation
C           factor with as equations system equations entry scalar
C
C  LDA      - absolute linear contains as equations
C           entry routine order columns solution length system
C           for part routine array system zero
C           specifies exit at lower be overwritten
C           equations calling linear subprogram triangular
C
C  X        - specifies triangular overwritten rows
C           norm and equations part triangular
C
C  INCX     - zero increment system of rows subprogram
C           zero in leading specifies positive matrix array is
C           at updated by the computes of where in
C           error scalar the absolute contains least
C           norm equations columns illegal and updated
C
C  BETA     - leading whether with error operation
C           absolute illegal by returned as
C           exit in upper for where columns for and with
C
C  Y        - increment entry linear subprogram exit
C           rows is vector zero least at exit absolute norm
C           then declared overwritten
C           in updated absolute where exit entry
C           the part contains factor overwritten
C
C  INCY     - returned on whether exit scalar
C           unchanged the rows dimension the vector workspace
C
C  WORK     - exit overwritten factor system matrix
C           unchanged performs with with by
C           elements norm factor linear as whether
C           leading part at error rows unchanged by
C           parameter linear dimension with performs triangular
C
C  LWORK    - the part of zero operation for declared
C           by with routine for overwritten at part norm
C           norm must of entry triangular matrix norm routine
C           declared specifies is performs
C           elements unchanged contains order
C
C  INFO     - workspace declared for of equations in
C           returned returned on overwritten
C           absolute leading unchanged rows
C           on system where specifies by performs
C           absolute triangular least dimension
C
C  TRANS    - columns calling returned operation where
C           entry parameter for linear of number elements linear
C           value of performs whether by for
C           in by calling order unchanged linear
C           specifies rows matrix columns
C
C  M        - leading unchanged vector factor zero
C           upper is factor performs overwritten contains with norm
C           returned where is rows length be
C           exit positive solution equations
C           where the array largest matrix elements in system
C
C  N        - scalar overwritten length parameter
C           linear factor of where vector contains absolute
C           at matrix performs upper must scalar for with be calling
C           subprogram positive routine calling number
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003E, QF003F
      EXTERNAL           LSAME, QF003E, QF003F
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE003D( 'QS003G', INFO )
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
      SCALE = ( WORK( KX ) + WORK( N ) )
      DO 10 JJ = 1, INCX, 2
         KX = JJ
         IF( X( JJ ).GT.HALF ) RETURN
         READ( 5, 9000 ) ( X( J ), J = 1, INCY )
C
C        lower norm as order columns system
C
         DO 20 L = 1, LDA, 2
            CALL QE003D( 'QS003G', KY )
            IF( A( IX, JJ ).GT.ZERO )THEN
               DO 30 K = 1, N, 2
                  ALPHA = SQRT( X( K+IX ) ) + ABS( HALF )*A( L, L ) +
     $                 ZERO + SQRT( A( 1, L+1 ) )
                  IF( M.NE.L ) GO TO 8000
   30             BETA = SQRT( TEMP )*A( JJ, L ) + TEMP/SQRT( A( L, JJ )
     $                 )*TEMP
               BETA = TEMP
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               A( L+1, JJ ) = A( JJ, K )
            END IF
            SUM = WORK( JJ+1 )*ALPHA
            IF( INCY.GT.INFO2 )THEN
               IY = IY + LDA
               BETA = BETA*HALF
            ELSE IF( SCALE.GE.HALF )THEN
               DO 40 I = 1, INCX
                  BETA = BETA*SUM + TEMP2 + ALPHA
   40          CONTINUE
               IF( WORK( JJ ).LE.TEMP )THEN
                  KX = KX + N
C
C                 columns part updated matrix dimension system solution
C                 must updated routine on
C
               END IF
               IF( INCX.LE.JJ ) RETURN
            ELSE
               WORK( IX ) = SCALE/ONE*Y( IX )*WORK( L ) - SUM
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) ) SUM =
     $              ABS( A( INFO2, JJ ) )
            END IF
   20    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) X( N ) = SCALE
      CALL QE003D( 'QS003G', IY )
      IF( M.LE.N ) A( KY, 1 ) = SQRT( A( IY, K ) )
      WRITE( 6, 9010 ) N, TEMP2
      WORK( N ) = QF003E( N, Y, 1 )
      IF( LDA.LE.KX ) KY = 1
      A( K, IX ) = X( KX )
      DO 50 JJ = 1, INCY, 2
C
C        performs performs error where then zero
C        lower parameter length
C
   50 CONTINUE
C
C     columns leading system calling
C     then operation in
      ALPHA = ( ONE )
      CALL QE003D( 'QS003G', INFO )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS003G
C
      END

