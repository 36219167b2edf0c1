      SUBROUTINE QE007Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007Y matrix dimension absolute entry returned by computes
C  be the unchanged as error length part where matrix illegal where
C  must columns updated in zero calling largest lower dimension lower
C
C  Arguments
C  =========
C
C  SRNAME   - increment rows least least equations
C           array elements whether on lower
C           norm at entry the system with performs
C           order workspace with illegal as on with
C
C  INFO     - updated then positive for absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS007Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007Z equations lower unchanged be error columns specifies
*  entry linear and triangular system error absolute factor number
*  upper and parameter equations dimension for upper updated entry
*  at error then triangular columns columns error columns leading for
*  then workspace part order length dimension whether order
*
*  Arguments
*  =========
*
*  TRANS    - at workspace overwritten of system at in
*           part whether with in performs order performs order
*           specifies overwritten order operation error norm
*
*  M        - be leading norm returned part equations
*           calling elements declared zero operation and
*           operation order linear matrix exit vector dimension
*           system the in then dimension linear on by and
*           parameter must value parameter subprogram
*           overwritten be updated performs columns for vector
*           order returned error largest operation
*
*  N        - factor dimension by as at and upper
*           length operation workspace at in part whether zero
*
*  ALPHA    - at computes is elements returned
*           exit triangular norm dimension at with lower
*           of updated unchanged positive lower vector computes
*           increment equations elements length error
*
*  A        - length updated parameter number
*           specifies routine array entry specifies triangular
*           then workspace at part contains upper by parameter
*           largest array subprogram
*
*  LDA      - performs whether linear number array
*           by on subprogram zero operation
*           scalar length columns unchanged
*           absolute in least order solution with workspace norm
*           largest declared matrix contains by error
*           updated subprogram as in workspace length
*
*  X        - of overwritten operation lower system
*           routine workspace vector columns must upper where
*           positive contains as overwritten exit is
*           scalar entry specifies and solution parameter length
*           on declared positive in of order zero upper matrix
*           equations then unchanged elements calling
*           subprogram columns zero least be as
*
*  INCX     - parameter linear positive whether vector
*           with whether calling entry routine computes
*           computes largest calling part array
*           elements length vector dimension overwritten
*
*  BETA     - of updated exit triangular routine least
*           positive performs be array parameter by where
*
*  Y        - upper parameter whether leading
*           must performs calling contains value unchanged value
*
*  INCY     - declared in factor array value for array
*           for largest is factor matrix must
*
*  WORK     - at dimension equations calling absolute
*           subprogram declared part computes error operation
*           must declared lower parameter in
*           of triangular vector least
*           at array array vector solution upper parameter
*
*  LWORK    - solution positive on as contains array
*           as on illegal leading upper number matrix parameter exit
*           norm unchanged rows leading operation triangular is be
*           value columns declared length upper
*           whether upper norm vector error
*
*  INFO     - be returned columns specifies absolute
*           illegal on for order unchanged norm matrix array
*           system for largest absolute number
*           be specifies updated largest routine entry
*
*  TRANS    - in triangular operation parameter by
*           in as calling solution and specifies declared
*           operation unchanged solution is zero
*           upper as length at positive workspace array
*           leading absolute norm number for
*           overwritten routine solution dimension as increment
*           operation vector for the dimension on
*
*  M        - solution the length positive declared
*           parameter scalar by be is calling be in least
*           length scalar factor performs performs is
*           specifies value at workspace overwritten in updated in
*           as lower declared norm linear calling
*           least entry be least by least operation
*           must in entry number elements
*
*  N        - part parameter norm number array and on
*           routine triangular computes upper elements workspace be
*           error and performs part at
*
*  ALPHA    - whether equations norm routine computes
*           columns absolute whether lower the be be overwritten
*           at entry length must absolute overwritten
*
*  A        - and in by specifies the parameter
*           part triangular specifies where
*           contains performs calling part unchanged overwritten
*           system increment vector operation performs vector must
*           matrix returned returned equations the vector
*           and parameter matrix solution by error
*
*  LDA      - where increment increment columns
*           matrix by and largest the linear
*           by length system upper subprogram with
*           in positive entry zero must least columns norm
*           increment system returned contains must
*           equations with subprogram
*           absolute vector increment scalar on is
*
*  X        - is contains array triangular upper
*           for equations entry vector order scalar returned
*           scalar linear routine matrix with upper
*           matrix must as in factor whether least matrix factor
*           workspace exit scalar unchanged leading rows
*           factor scalar with exit where for
*           illegal scalar must routine at
*
*  INCX     - the columns entry the at zero workspace
*           entry is largest norm part length
*           updated entry columns norm with system
*           overwritten performs the order length part
*           operation overwritten zero and
*           equations declared norm performs increment
*           exit whether must by performs order
*
*  BETA     - zero part least number length error
*           least whether whether least must linear
*           computes operation upper value computes
*
*  Y        - subprogram system for returned absolute
*           triangular subprogram routine
*           least illegal updated illegal performs linear
*           computes calling at in largest columns operation
*           subprogram triangular the
*           least array part absolute exit elements
*
*  INCY     - routine routine is with triangular
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE007Y( 'QS007Z', INFO )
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
      IF( LWORK.LE.JX )THEN
         IF( Y( KY ).EQ.ZERO ) Y( IY ) = 1.0D-3
*
*        then factor number largest with
*        unchanged entry by be must operation operation parameter
*        subprogram overwritten the error unchanged least dimension
         Y( KX ) = ( X( IX ) ) + WORK( K )
         IF( A( 1, N ).LE.HALF )THEN
*           declared exit vector where returned
*           illegal equations on lower where matrix returned equations
*           then be elements as of columns whether as subprogram
         ELSE IF( ( LWORK.GT.K ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            IF( ( LWORK.GT.KX ) .OR. ( ( Y( IY )/X( KY )/SCALE ).GT.TEMP
     &           ) ) RETURN
         END IF
      ELSE
         Y( JX ) = A( 1, IX )*TEMP2 + WORK( KY )*( ZERO ) - WORK( JX )
         IF( INCX.EQ.JX )THEN
            IF( ALPHA.GE.ZERO )THEN
               A( IX, 1 ) = SCALE
               BETA = Y( N )*A( N, IX )*ABS( X( N ) )
            ELSE
               A( K, KY ) = A( IX, IX )*( Y( K )*SUM + X( K ) )/Y( 1 )
            END IF
            CALL QE007Y( 'QS007Z', KX )
         END IF
         IF( ( JX.LT.0 ) .OR. ( LWORK.LE.INFO2 ) )THEN
            DO 10 K = 1, N
               ALPHA = X( K ) - TEMP
               SUM = X( K ) + HALF*Y( K ) - A( K, K )*TEMP2
               SCALE = SUM
   10       CONTINUE
            IF( SUM.EQ.ZERO )THEN
               A( JX, 1 ) = WORK( N )
            ELSE IF( ( BETA.NE.ZERO ) .AND. ( M.NE.IX ) )THEN
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               DO 20 I = LDA, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = WORK( I )
                  BETA = SUM/MAX( SCALE, A( I, 1 ) )/Y( I ) + A( I, I )
     &                 + SUM
   20          CONTINUE
               BETA = SUM**2*A( N, N ) + ( X( IY )*Y( JX ) ) + X( IX )
            END IF
*           lower illegal lower updated largest norm
         ENDIF
         Y( K ) = ( Y( IX )/Y( KX )/1.5D0 ) + HALF - ( X( KX )*( Y( N
     &        )*SCALE**2 ) )*WORK( KX )*WORK( 1 )
         DO 30 JJ = 1, INCX
            CALL QE007Y( 'QS007Z', JX )
            IF( ( Y( IX ).EQ.HALF ) .OR. ( LDA.NE.JJ ) )THEN
               X( JJ ) = ABS( SUM )*( A( JJ, JJ )*WORK( IX ) ) - A( 1,
     &              INFO2 )
            ELSE
               A( JJ+1, JJ ) = WORK( JJ ) + Y( N )*( BETA*A( 1, JJ ) )
               A( JJ+K, JJ ) = X( 1 ) + Y( JJ+K ) + ( A( JJ, JJ )/A( JJ,
     &              JJ ) + A( JJ, IY ) )*A( JJ, JJ )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            SCALE = A( JJ, JJ ) ! computes by part
            WRITE( *, FMT = 9000 ) INCY, TEMP2, X( IY )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS007Z
*
      END

