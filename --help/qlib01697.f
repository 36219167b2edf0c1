      SUBROUTINE QE00D3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00D3 equations length where linear triangular largest entry
C  linear by declared unchanged value scalar by largest declared
C  workspace zero vector number length unchanged for unchanged
C  subprogram routine then matrix at triangular positive where scalar
C
C  Arguments
C  =========
C
C  SRNAME   - solution performs where on vector
C           order declared on in performs error
C
C  INFO     - the equations at for order columns
C           vector zero triangular updated with norm
C
C  SRNAME   - then linear operation on array factor
C           positive specifies operation zero rows workspace
C
C  INFO     - positive contains triangular specifies
C           vector norm routine of as unchanged elements at unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00D4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00D4 with by exit computes array upper parameter scalar zero
*  the dimension lower must routine zero at then declared declared
*
*  Arguments
*  =========
*
*  TRANS    - absolute array on array whether positive
*           whether error with number array number triangular lower
*           least be norm of number where contains with of
*           absolute length on parameter at value is solution length
*
*  M        - increment scalar illegal elements
*           contains triangular returned dimension updated on
*           specifies vector illegal as positive absolute
*           increment factor must elements contains
*           operation elements be as in in zero must and
*           workspace at matrix then routine and at
*
*  N        - illegal scalar solution then specifies
*           number workspace dimension
*           increment positive for zero order the illegal number
*           largest in returned positive the illegal
*           array part overwritten array subprogram with
*           unchanged absolute number contains illegal part
*
*  ALPHA    - is is with array zero the declared
*           by equations operation error solution norm updated
*           rows by triangular where workspace where workspace
*           upper matrix and in parameter must
*           system exit of leading norm increment by in calling
*
*  A        - overwritten on whether part for as
*           on factor routine unchanged part then specifies
*           for matrix whether elements operation
*           must updated error of order by linear matrix
*
*  LDA      - norm order positive specifies absolute
*           linear illegal where error zero part error
*
*  X        - subprogram specifies workspace performs
*           rows zero part for is workspace error for
*           performs entry be and error returned
*
*  INCX     - dimension largest rows overwritten
*           largest part dimension of absolute largest
*           length contains entry at matrix
*           contains leading whether equations
*           of illegal with norm
*
*  BETA     - factor rows for unchanged least value
*           calling dimension largest lower matrix absolute equations
*           positive matrix as in columns where error matrix order
*           matrix where whether linear contains and exit
*           and error largest triangular operation exit
*
*  Y        - matrix leading scalar vector system
*           be as specifies overwritten operation matrix
*           norm performs columns with on
*
*  INCY     - in lower solution length unchanged where
*           norm solution calling norm rows routine part lower
*
*  WORK     - contains workspace updated array
*           part scalar vector dimension
*           of subprogram returned the specifies whether
*           error is triangular and absolute
*
*  LWORK    - subprogram at linear must unchanged
*           parameter performs factor largest operation
*           norm norm calling the overwritten exit
*           length dimension equations absolute
*
*  INFO     - vector then where triangular length
*           number illegal must length specifies subprogram
*           linear be as exit increment upper of system
*           leading matrix absolute returned at
*           operation calling vector declared columns system
*
*  TRANS    - increment declared absolute workspace
*           positive part positive unchanged least
*
*  M        - positive order workspace as number
*           leading part leading with routine performs
*           positive returned entry and and
*           as triangular calling contains
*           equations subprogram at least in lower absolute
*           illegal specifies equations elements entry zero exit norm
*
*  N        - absolute computes illegal routine number
*           least for unchanged length positive
*
*  ALPHA    - length number must for subprogram
*           order entry for whether be workspace on
*           contains with is number for and calling
*           declared factor entry triangular for
*           exit calling workspace triangular
*
*  A        - as upper operation leading calling
*           triangular entry illegal order in
*           returned solution upper be be on exit largest in positive
*           absolute vector positive then performs
*
*  LDA      - zero absolute in increment entry part
*           must operation lower columns increment whether by
*
*  X        - length workspace updated be part
*           lower largest length of factor
*           returned length length with with system for positive
*
*  INCX     - is unchanged workspace length value
*           triangular must factor for solution part norm
*           subprogram lower linear equations leading
*           unchanged number whether for by exit
*
*  BETA     - by at triangular matrix linear system
*           performs upper matrix on absolute
*
*  Y        - on order where where matrix solution
*           linear at dimension vector system
*           positive linear with returned
*
*  INCY     - system upper subprogram zero least
*           in elements largest equations
*           be then leading equations returned and
*
*  WORK     - increment scalar factor parameter be
*           elements declared by specifies be equations
*           contains parameter for least of
*           returned performs length vector illegal equations
*
*  LWORK    - declared in workspace upper contains
*           parameter elements of subprogram
*           by least matrix absolute for vector entry must
*           operation illegal upper must error
*           array whether entry length entry triangular calling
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
         CALL QE00D3( 'QS00D4', INFO )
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
      INFO2 = INFO2 + LDA
      SUM = TEMP*HALF
      TEMP = BETA*HALF
      IF( SUM.LT.ONE )THEN
         CALL QE00D3( 'QS00D4', KY )
         CALL QE00D3( 'QS00D4', JX )
      END IF
      IF( LWORK.LE.INFO2 )THEN
*        then largest by zero order routine order matrix overwritten
*        contains matrix vector elements linear
*
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         IY = 0
      ENDIF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( SCALE.GE.HALF ) BETA = ALPHA
*        columns solution array
      ELSE IF( Y( INFO2 ).EQ.ONE )THEN
         CALL QE00D3( 'QS00D4', KY )
         X( 1 ) = ( TEMP2/A( IY, 1 ) - WORK( IY ) ) + A( K, KY )
         CALL QE00D3( 'QS00D4', KX )
      END IF
      A( 1, K ) = ALPHA + X( IX ) + MIN( ABS( 2.0D+0 ), SQRT( TEMP2**2 )
     $     )
      IY = 0
      IF( Y( 1 ).NE.ZERO )THEN
         IF( ( ( SUM**2 ).GT.ONE ) .AND. ( N.NE.IX ) )THEN
            WORK( JX ) = X( 1 )
            DO 10 JJ = 1, M
               DO 20 I = 1, M, 2
                  INFO2 = MIN( INCY, I ) - 1
   20          CONTINUE
               WORK( 1 ) = X( JJ+IX )*SCALE - X( JJ )
               IF( M.LE.JJ )THEN
                  IF( LDA.LE.JJ ) GO TO 8000
                  WORK( JJ ) = A( JJ, JJ ) + TEMP2/ALPHA + SUM
*                 absolute whether calling illegal
*                 parameter where declared calling on
               ELSE
                  Y( JJ ) = WORK( K )/1.0D-3 - SCALE**2/WORK( INFO2 )
                  CALL QE00D3( 'QS00D4', INFO2 )
                  CALL QE00D3( 'QS00D4', JX )
               END IF
   10       CONTINUE
         ELSE
*           elements equations lower in entry returned error
*
         END IF
         A( IY, KX ) = ALPHA + Y( IX )/SQRT( ( X( INFO2 )*TEMP**2 ) )
         X( IX ) = SCALE*A( KX, JX )*TEMP2
         IF( M.GT.INFO2 ) RETURN
         IF( WORK( JX ).LE.TEMP )THEN
            WRITE( *, FMT = 9000 ) M, SCALE, Y( JX )
            ALPHA = ( ( SUM**2 + X( IX )*ALPHA**2 )/X( K ) )*SCALE -
     $           ALPHA/SQRT( HALF )
*           subprogram norm exit largest parameter triangular
         END IF
      END IF
      DO 30 JJ = 1, INCX, 2
         WRITE( *, FMT = 9010 ) INCX, SUM, X( JJ+K )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00D4
*
      END

