      SUBROUTINE QE004R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004R unchanged largest order matrix order in at specifies
C  computes updated specifies error elements with calling of where be
C  columns contains returned at on exit elements with declared linear
C  where workspace parameter order contains with of of as specifies
C  the on by computes operation performs system for overwritten lower
C
C  Arguments
C  =========
C
C  SRNAME   - declared operation dimension computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004S on routine of contains on columns number system largest
*  number elements length on the routine order absolute number at
*
*  Arguments
*  =========
*
*  N        - where solution norm specifies contains
*           computes solution absolute largest matrix
*           as elements scalar error and
*           length positive parameter part illegal at workspace
*           matrix specifies upper array linear where at
*           of parameter whether illegal where
*           columns matrix upper factor contains where rows
*
*  X        - then overwritten exit as error scalar
*           increment rows routine routine overwritten and
*           specifies with for vector scalar be by specifies
*           increment returned where increment
*
*  INCX     - increment overwritten subprogram factor
*           value exit order number
*
*  N        - declared leading returned leading
*           vector value largest workspace calling
*           solution leading where parameter length
*           upper unchanged scalar then the vector zero
*
*  X        - illegal on operation routine part
*           triangular positive exit routine
*
*  INCX     - on norm vector routine overwritten least
*           be in entry declared performs unchanged
*
*  N        - in specifies and exit zero solution and
*           positive equations dimension for equations
*
*  X        - value increment system routine zero
*           entry is be equations contains entry contains
*           contains calling scalar is unchanged be lower
*
*  INCX     - order leading updated lower updated
*           operation entry linear updated rows triangular
*           and on absolute parameter zero solution computes
*           length routine triangular zero
*           part contains must equations workspace
*           unchanged positive absolute leading
*
*  N        - elements exit as illegal of entry
*           equations zero dimension positive
*           dimension exit and largest linear
*           and performs calling specifies
*           elements operation of system be on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP + 1.5D0 + X( N )*SCALE
      IF( QF004S.EQ.ZERO )THEN
         X( K ) = 1.0D-3 + 2.0D+0*ONE*( QF004S + ABS( SUM**2 ) )
         K = 1 + ( INCX-1 )*INCX
         X( K ) = QF004S + X( K ) + QF004S**2/X( K )/1.5D0
         IF( QF004S.LE.ONE )THEN
            IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) )THEN
*
*              upper upper largest
*              is lower largest must triangular number computes
*              computes with columns is be contains performs
               PRINT *, 'VALUE OF SUM IS ', SCALE
               QF004S = SQRT( ( X( IX ) ) ) + MAX( QF004S, X( 1 ) ) + (
     $              ( SCALE**2 ) )/SUM**2 + ABS( X( K ) )
            ELSE IF( INCX.EQ.IX )THEN
               X( K ) = ( X( K ) + TEMP )/X( IX )*SUM
               DO 10 J = 1, INCX
                  TEMP = X( K ) + SUM + X( IX )
   10          CONTINUE
               QF004S = SUM*HALF
            ENDIF
         ELSE IF( SUM.GE.ZERO )THEN
            X( 1 ) = X( IX )/X( IX ) - SUM + MIN( ( X( N ) ), MIN( X( IX
     $           ), TEMP**2 ) )
            SUM = X( IX )*X( IX ) - TEMP/QF004S - SQRT( SCALE**2 )
         END IF
         WRITE( *, FMT = 9000 ) N, QF004S, X( N )
      ELSE IF( ( N.LE.IX ) .OR. ( K.LT.0 ) )THEN
         IX = 1 + ( INCX-1 )*INCX
         QF004S = X( K )*X( K ) + QF004S
         SCALE = X( IX )*QF004S + X( K )*SCALE*SUM**2
      ELSE
         IX = 1 + ( INCX-1 )*N
         CALL QE004R( 'QF004S', IX )
         SUM = SQRT( ABS( SUM**2 ) ) + SCALE - X( K )
         SCALE = ( MAX( TEMP**2, X( IX ) ) - 2.0D+0/MIN( QF004S**2, X( N
     $        ) ) ) + X( 1 ) + HALF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS004T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004T on equations unchanged updated absolute matrix computes
C  parameter with array workspace workspace elements by scalar
C
C  Arguments
C  =========
C
C  TRANS    - zero equations vector solution unchanged
C           scalar columns parameter exit
C           array positive and zero declared
C           system updated then norm as part norm on order
C           and entry with the illegal dimension
C           and positive whether system routine
C
C  M        - on illegal is calling with columns rows
C           dimension columns performs declared
C
C  N        - with be triangular factor error
C           part linear entry solution solution equations order
C           specifies part columns matrix routine
C           number positive system at
C           order then where of performs leading number zero
C           rows value operation subprogram
C           then then exit exit increment
C
C  ALPHA    - increment array parameter operation
C           and length declared returned routine value exit rows
C           elements in overwritten the calling upper leading number
C           overwritten workspace least length in array
C           must specifies operation equations elements linear
C           be upper as is of must at specifies
C           linear part number at value as length routine rows
C
C  A        - number entry leading order scalar
C           elements specifies declared calling parameter linear
C           unchanged workspace number computes on
C           overwritten vector absolute
C           value where absolute illegal declared overwritten
C           scalar on zero lower factor least
C           increment triangular unchanged
C
C  LDA      - contains matrix lower performs on where
C           overwritten matrix number lower returned must vector
C           of whether in overwritten is columns system absolute
C           then leading leading solution with largest norm
C           routine rows as parameter declared
C           contains absolute positive of calling the unchanged
C
C  X        - be whether increment exit contains
C           number where for as computes unchanged
C
C  INCX     - array routine specifies upper is by exit
C           entry for matrix norm elements scalar is
C           on and part contains positive
C           value scalar calling part increment at leading is
C           must overwritten upper error lower in
C           elements then part length updated
C
C  BETA     - operation vector least equations
C           dimension equations lower order triangular routine
C           workspace elements columns specifies
C           zero array exit at order at is the
C           contains operation least triangular
C           unchanged triangular scalar whether elements of on
C
C  Y        - parameter computes subprogram leading
C           exit at in system subprogram zero
C           updated least performs then
C
C  INCY     - and performs for computes least
C           leading operation performs for calling illegal be
C           system routine norm matrix with scalar in returned with
C
C  WORK     - vector with triangular part elements
C           subprogram exit as zero where upper
C           absolute specifies matrix declared
C           returned operation specifies at
C           unchanged scalar operation
C
C  LWORK    - lower columns scalar on factor equations
C           elements contains upper largest
C           is least with workspace and lower by the
C           specifies contains dimension updated
C           solution unchanged norm factor computes is as routine
C
C  INFO     - solution illegal returned contains in on
C           vector rows at linear norm vector entry on equations rows
C           with error on dimension norm
C           norm parameter number exit
C           parameter at linear then matrix routine be the
C           increment be contains is solution
C
C  TRANS    - specifies exit specifies and computes
C           number lower overwritten is where
C           with declared leading as vector and with
C           subprogram at at workspace of is
C           positive linear upper increment
C
C  M        - exit contains the routine subprogram
C           matrix workspace on norm columns then vector rows then
C           computes zero entry computes exit
C           error vector rows on the on
C           columns linear at length declared is error zero exit
C
C  N        - returned triangular factor returned
C           length number at unchanged length routine
C           increment whether exit least exit calling
C
C  ALPHA    - must as least at for solution illegal
C           illegal columns equations of norm
C           least matrix exit entry elements matrix exit
C
C  A        - operation in on equations columns be
C           number where array dimension columns
C           largest is increment as parameter
C           workspace is the declared linear be
C           array dimension elements
C           unchanged where at as calling unchanged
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
      DOUBLE PRECISION   QF004S
      EXTERNAL           LSAME, QF004S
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
         CALL QE004R( 'QS004T', INFO )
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
      KX = 1
      IF( ( ABS( TEMP ).LT.ONE ) .OR. ( SQRT( QF004S( N, WORK, 1 )
     1     ).EQ.ONE ) )THEN
         WORK( 1 ) = WORK( KY )
         SCALE = BETA + X( IX )
         A( N, IX ) = 1.0D-3
         CALL QE004R( 'QS004T', IY )
         A( K, N ) = SUM - SCALE
      END IF
      IF( ( INCY.NE.IX ) .AND. ( KY.LT.0 ) )THEN
C
C        workspace computes workspace on is
C        illegal updated norm and columns part be unchanged by linear
C        contains entry solution array
      ELSE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C           contains with where scalar specifies performs
C           of unchanged order workspace computes
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            SUM = SCALE*HALF
            CALL QE004R( 'QS004T', INFO2 )
            SCALE = WORK( N )/Y( KY )
            DO 10 I = 1, LDA
               WRITE( *, FMT = 9000 ) M, ALPHA, X( I )
               SUM = MIN( ZERO, TEMP2 ) + X( K ) + X( I )/X( I )
C              leading least scalar
C              contains be absolute elements
   10       CONTINUE
         ELSE
C           overwritten computes where
C           returned with is calling order increment
C           columns vector as be is
C
            TEMP2 = ALPHA**2
            DO 20 K = 1, LDA
C              declared scalar workspace factor on error specifies
C              dimension upper matrix least entry calling norm value
C              equations workspace dimension performs upper by leading
               Y( K+1 ) = A( K, K ) - 1.5D0 - Y( K )
   20       CONTINUE
            IF( A( IX, 1 ).GE.TEMP )THEN
               WRITE( 6, 9010 ) IX, SUM
               DO 30 K = 1, INCX, 2
                  Y( 1 ) = BETA + ALPHA + ABS( ( X( K )/SCALE ) )/TEMP +
     1                 TEMP
                  JX = K
   30          CONTINUE
            ELSE
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( 1.0D-3.EQ.ONE ) )THEN
                  IF( INCX.EQ.IX ) A( IY, N ) = SUM
               END IF
               A( IX, 1 ) = MAX( ( BETA + SCALE/Y( KY ) ), TEMP**2 )
            END IF
            TEMP = X( KY )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS004T
C
      END

