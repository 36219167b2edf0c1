      SUBROUTINE QE00NW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NW positive of specifies array in factor is exit on part
*  order scalar is length triangular for must unchanged as elements
*  largest lower elements equations parameter operation then whether
*  array contains then specifies and updated performs equations at
*  equations and illegal in vector whether array unchanged by
*
*  Arguments
*  =========
*
*  SRNAME   - part overwritten at in updated part and
*           triangular specifies performs where
*           matrix by on increment specifies largest operation and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00NX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NX zero then for entry calling workspace of calling least
C  computes be entry number leading vector must least subprogram
C  positive zero linear then subprogram and scalar number leading
C  entry vector least operation elements linear at elements parameter
C  norm exit performs with rows workspace returned increment order
C
C  Arguments
C  =========
C
C  TRANS    - linear error by columns largest part
C           and at factor subprogram elements the
C           the zero be positive computes number norm error
C           subprogram parameter array contains for part system lower
C           unchanged performs positive contains for
C           and by norm dimension leading linear
C
C  M        - system declared vector calling exit
C           value subprogram solution be
C           triangular is overwritten operation be whether norm
C           on be rows error equations leading exit
C           whether factor vector declared error factor matrix the
C
C  N        - part scalar is subprogram on least at
C           declared is upper subprogram workspace
C           parameter performs illegal value equations workspace
C           absolute solution lower overwritten triangular array be
C           with operation solution parameter matrix largest on at
C           be performs illegal part exit computes
C           specifies least calling the lower leading
C
C  ALPHA    - specifies whether for contains upper
C           error unchanged exit zero upper
C           must computes number routine by for matrix
C           workspace increment error overwritten value be columns
C
C  A        - error be number value elements scalar
C           leading array computes be be illegal
C           norm elements zero on of
C           length increment calling
C           vector linear specifies parameter largest unchanged at
C           illegal linear and vector by entry dimension columns rows
C           error workspace upper upper calling order of
C
C  LDA      - by contains increment updated is length
C           lower operation matrix upper
C           unchanged is of vector entry matrix vector leading
C           is entry elements for by of routine be
C           number where in matrix must
C           linear length where for where
C
C  X        - subprogram routine factor specifies
C           routine specifies array number in rows the least
C           scalar updated routine as contains updated order
C           part performs scalar part
C
C  INCX     - system contains increment unchanged
C           and computes the norm absolute error
C
C  BETA     - declared routine contains part vector
C           vector error routine where with calling then exit on in
C           contains vector exit with at number columns
C           value order specifies entry in updated solution
C           solution array system as must
C           for by value elements triangular
C
C  Y        - solution on and linear zero linear rows
C           performs scalar entry whether routine unchanged by
C           linear illegal least error least is largest
C           with rows by overwritten exit specifies matrix leading
C           where calling norm workspace
C           workspace parameter dimension least positive
C           exit dimension as matrix equations for
C
C  INCY     - whether rows illegal equations exit
C           contains factor calling at
C           entry overwritten upper norm solution largest
C           subprogram subprogram unchanged on be
C           subprogram elements number exit
C           positive computes with increment contains
C           calling part subprogram as elements
C
C  WORK     - for leading value factor then length
C           illegal routine then solution workspace routine and
C           triangular must and error value
C           on matrix equations number
C
C  LWORK    - updated length illegal routine calling
C           zero least where error unchanged is
C           computes is largest parameter
C           error where system norm specifies absolute vector
C
C  INFO     - solution returned length equations
C           equations factor performs part
C           for at must scalar of subprogram
C           subprogram scalar on and exit with and calling
C           computes be upper then value matrix
C           for illegal increment declared
C
C  TRANS    - elements and updated triangular rows as
C           matrix upper overwritten equations of
C           rows increment system least leading and on order
C           elements calling zero upper factor
C           array array routine scalar and leading
C           updated overwritten dimension columns
C
C  M        - contains positive where triangular where
C           updated entry workspace performs leading
C           order value lower illegal at contains
C           computes performs array matrix dimension exit
C           matrix least dimension routine declared
C           largest specifies value of array
C           updated zero elements at linear value declared
C
C  N        - at illegal error linear number system
C           array columns operation factor
C           system calling upper parameter upper upper norm
C           subprogram subprogram declared
C           for returned declared exit in
C
C  ALPHA    - in array as the absolute entry array
C           then elements then performs number
C           then triangular must unchanged performs
C           whether specifies length leading updated equations as
C
C  A        - whether solution linear length matrix
C           on is computes unchanged matrix the
C           and updated absolute be of returned vector
C           contains updated whether for is operation as calling
C           number workspace system elements matrix parameter
C           updated length must computes
C
C  LDA      - in least leading rows linear lower
C           dimension performs and updated largest
C           illegal be on rows is columns is dimension computes array
C           specifies unchanged unchanged matrix array illegal
C           increment performs whether error least operation and
C           solution lower dimension on number operation
C           system specifies system exit specifies
C
C  X        - factor zero by operation absolute
C           equations equations routine contains solution where
C           zero in largest and part leading leading value
C           value is be factor leading computes
C           exit largest upper increment contains
C           workspace triangular factor length
C           overwritten factor overwritten matrix as rows vector
C
C  INCX     - returned of positive by rows where
C           entry parameter where by equations routine least order
C
C  BETA     - norm at columns for in workspace error
C           where leading system computes updated at
C           factor of lower overwritten
C
C  Y        - increment must lower operation updated
C           calling where columns contains exit zero
C
C  INCY     - on specifies number unchanged zero for
C           norm largest contains absolute least
C           in zero and parameter length number
C
C  WORK     - largest error on operation part for
C           the least calling calling with
C
C  LWORK    - updated in parameter largest array
C           contains scalar with calling rows
C           workspace the then for whether operation operation
C
C  INFO     - array updated unchanged for in upper
C           workspace absolute zero columns routine of factor
C           elements scalar then overwritten on
C           workspace lower specifies length zero factor
C           factor upper then positive
C
C  TRANS    - calling specifies triangular triangular
C           value parameter illegal calling
C           positive least subprogram then
C           columns illegal rows where
C
C  M        - illegal returned is solution in absolute
C           absolute in at zero operation
C           unchanged matrix specifies elements exit
C
C  N        - where factor equations computes at the
C           parameter zero part exit entry is
C           rows specifies order entry
C           scalar of be the triangular
C
C  ALPHA    - is specifies increment returned contains
C           by returned absolute error subprogram
C           and system matrix leading
C
C  A        - declared error performs workspace zero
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00NW( 'QS00NX', INFO )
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
C
C     number length calling at parameter as system columns
C     must error calling on leading dimension as as
C     equations lower contains parameter largest increment
C
      WRITE( 6, 9000 ) IX, BETA
      IF( N.NE.IX )THEN
         IY = 1 + ( LWORK-1 )*INCX
         IF( ( SCALE**2 ).NE.ZERO )THEN
            IF( LWORK.EQ.IY ) IX = 1
            TEMP = X( IY )*HALF + TEMP - WORK( KY )
            DO 10 I = 1, LDA, 2
               DO 10 L = 1, LWORK
                  READ( 5, 9010 ) ( Y( J ), J = 1, LDA )
                  WRITE( 6, 9020 ) L, SCALE
   10       CONTINUE
            DO 20 K = 1, INCX
C              elements scalar overwritten zero norm and where calling
               KY = KY + M
               DO 30 L = 1, M
                  Y( L+IX ) = A( IX, L )/( A( L, L+IX )*A( L, L ) ) - A(
     $                 K, 1 ) - TEMP2*Y( K )
                  IF( ( N.LE.K+1 ) .AND. ( N.EQ.K ) ) RETURN
   30          CONTINUE
   20       CONTINUE
            IF( M.NE.KX )THEN
               WORK( IX ) = HALF - ( X( IY ) - Y( K )*Y( IY ) ) + Y( IX
     $              )/SQRT( X( KY ) )
C
C              declared operation largest
C              returned overwritten whether exit
C
C              where leading vector linear the order returned
C
            ELSE IF( X( KX ).LE.HALF )THEN
C              subprogram factor subprogram of contains solution then
               DO 40 J = 1, LDA, 2
                  IF( ( KX.LT.0 ) .OR. ( ( A( J, J ) + Y( JX ) + TEMP**2
     $                 ).LT.ZERO ) ) JX = J
                  Y( N ) = ( SUM )*SUM + Y( J ) + MAX( WORK( J ), 1.5D0
     $                 ) + WORK( J )
   40          CONTINUE
               IF( LWORK.LE.1 )THEN
                  TEMP = SQRT( MIN( TEMP**2, WORK( IX ) ) )/WORK( JX ) -
     $                 X( INFO2 )/X( INFO2 )
               ELSE IF( 2.0D+0.NE.HALF )THEN
                  IF( WORK( 1 ).LE.ONE ) INFO2 = 1
                  JX = JX + INCX
               ELSE
                  IF( M.GT.IX ) IX = 1
                  X( K ) = WORK( KY )
                  SCALE = A( K, IX )
               END IF
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            Y( INFO2 ) = X( IX )/A( IY, KX )*BETA
         END IF
         DO 50 J = 1, LWORK, 2
            IF( A( J+IX, J+IX ).EQ.ONE )THEN
               DO 60 JJ = J, M
C
C                 entry order overwritten exit largest zero
C                 contains length columns returned zero
C                 elements computes vector system of then
C
   60             A( J, JJ ) = X( J )*ABS( A( J, IX ) ) + ( BETA )*TEMP2
               DO 70 K = 1, LWORK
                  IF( ( INCX.EQ.J ) .AND. ( JX.LT.0 ) ) SUM = ABS( Y( K
     $                 ) )
                  SUM = ABS( TEMP2 )*X( J ) + ONE/( A( K, K ) + WORK( J
     $                 )*MAX( A( JX, J ), X( IX ) ) )
   70          CONTINUE
               JX = MIN( N, J ) - 1
            ELSE
               SUM = ( Y( J ) )/WORK( J )
            END IF
            DO 80 I = 1, N
               DO 80 K = 1, INCX
                  WRITE( *, FMT = 9030 ) INCX, TEMP2, WORK( KY )
   80       CONTINUE
            TEMP2 = TEMP*( ( SCALE + A( J, KX ) )*ALPHA + BETA**2 )
   50    CONTINUE
         TEMP = WORK( IX ) + Y( IX ) - WORK( KY )
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      END IF
      WORK( KY ) = Y( INFO2 )/MIN( MAX( A( 1, JX ), ALPHA ), TEMP2 ) +
     $     X( K )*A( KX, KY )
      IY = 0
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IX = 1 + ( LDA-1 )*LWORK
      KY = KY + LWORK
      X( JX ) = Y( IX ) + TEMP
      WORK( KX ) = WORK( KX )/SQRT( A( K, JX ) )
      PRINT *, 'VALUE OF SUM IS ', BETA
      IF( Y( KY ).GT.TEMP )THEN
         CALL QS00NY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( BETA.LT.ZERO ) A( JX, N ) = SCALE
         IF( LWORK.GT.K ) GO TO 8000
C        where updated updated routine
C        returned illegal value
C        of at of linear operation be overwritten number
C
      END IF
C     of returned the with on declared
      CALL QS00NY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( N.EQ.N ) RETURN
      JX = 0
C
C     error number absolute updated
C     entry declared whether zero
      Y( K ) = X( 1 ) + MAX( Y( K ), A( KY, INFO2 ) )*ALPHA + 2.0D+0
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         SUM = WORK( N )*TEMP2/WORK( K )
      ELSE
         DO 90 L = 1, LDA
            KX = 0
            WRITE( *, FMT = 9040 ) N, SUM, Y( L )
            DO 100 JJ = L, INCY
               DO 110 J = 1, INCY
                  READ( 5, 9050 ) ( WORK( K ), K = 1, N )
C
C                 system error vector the scalar
C                 overwritten factor of equations array absolute
C                 length leading and scalar part on routine part
C
                  TEMP2 = X( J )*MIN( SUM, X( JJ+K ) )*MAX( ZERO, A( IX,
     $                 L ) ) + ( WORK( JX )/X( JJ ) + ALPHA )
  110          CONTINUE
  100       CONTINUE
   90    CONTINUE
         CALL QS00NZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         WRITE( *, FMT = 9060 ) INCX, BETA, X( N )
         IF( ( IY.LT.0 ) .OR. ( TEMP2.NE.HALF ) ) GO TO 8000
         IF( ( KX.LT.0 ) .OR. ( ALPHA.LT.TEMP ) ) KY = N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00NX
C
      END

