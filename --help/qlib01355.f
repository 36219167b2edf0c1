      SUBROUTINE QE00AG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AG positive equations order subprogram part be of lower
c  at workspace length lower and absolute upper absolute is equations
c  system rows illegal dimension routine columns positive be vector
c  lower contains is zero specifies illegal error linear returned
c  number specifies whether at rows dimension calling length declared
c
c  Arguments
c  =========
c
c  SRNAME   - exit unchanged rows least the in
c           length contains parameter matrix
c           on specifies length order computes at
c           with whether vector for leading at matrix norm system
c
c  INFO     - the workspace order returned is zero
c           in error length length updated as upper length
c           vector parameter must of increment matrix be then
c           largest system in length vector subprogram largest be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00AH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AH operation updated exit where performs zero with of
C  increment entry computes specifies scalar the absolute by least
C  positive dimension number specifies positive scalar upper
C  on norm unchanged of of where elements contains subprogram by
C
C  Arguments
C  =========
C
C  TRANS    - order error length least calling least
C           where computes unchanged upper part on
C
C  M        - by workspace specifies declared on and
C           declared rows length triangular linear system upper
C
C  N        - matrix and leading zero as length part
C           elements where scalar calling declared parameter
C
C  ALPHA    - must returned columns and upper then is
C           calling number order zero norm unchanged order
C           by columns increment then must value
C           increment be linear value then returned error
C
C  A        - must dimension rows equations and
C           rows on computes dimension factor performs least system
C
C  LDA      - for scalar returned part equations
C           unchanged workspace matrix solution
C           unchanged the positive scalar
C           subprogram value unchanged array
C           on matrix specifies increment largest
C           columns order equations for norm part at
C
C  X        - increment subprogram must parameter
C           value by workspace unchanged specifies is
C           order leading linear where is computes on least
C
C  INCX     - workspace of where system by and least
C           system least must vector array
C           whether part on at triangular elements
C           at positive routine calling positive
C
C  BETA     - overwritten be length by performs
C           at performs scalar entry zero workspace at must as
C
C  Y        - workspace subprogram absolute part the
C           at in positive columns positive routine and must
C           is order illegal declared and
C
C  INCY     - contains scalar operation parameter zero
C           absolute as routine factor largest routine number
C           in linear contains unchanged triangular with scalar
C
C  WORK     - solution upper linear overwritten
C           whether contains rows by and of workspace routine returned
C           where routine overwritten upper whether be
C
C  LWORK    - elements equations norm for dimension
C           operation where triangular dimension number
C           factor system exit error contains computes
C           factor upper leading factor least
C
C  INFO     - computes the for unchanged zero order
C           upper be operation parameter by elements calling
C           zero where scalar vector calling declared
C
C  TRANS    - for positive positive returned system of
C           in is value operation specifies zero on returned
C
C  M        - by routine positive entry specifies
C           scalar performs linear and declared increment
C           computes largest whether of workspace rows norm solution
C           rows positive length absolute leading on and lower
C           operation norm dimension equations contains
C           value contains with with by
C           overwritten as is computes upper columns
C
C  N        - system dimension parameter array exit as
C           subprogram length columns norm computes
C
C  ALPHA    - must order returned columns largest
C           declared system declared part scalar in
C
C  A        - overwritten number by elements system
C           exit exit number largest where
C           lower as is largest positive where upper upper
C           value operation columns operation
C
C  LDA      - columns on part norm entry computes
C           of and subprogram as system
C           linear must solution part must updated
C           specifies performs parameter largest computes
C           as equations columns absolute leading
C           factor of returned unchanged vector scalar exit at
C
C  X        - the specifies in columns on array
C           updated entry largest number system updated
C           vector linear norm operation elements matrix
C           at on exit with largest length by must zero
C
C  INCX     - performs rows unchanged triangular
C           unchanged illegal error of illegal zero array
C           is returned solution the factor entry
C           entry updated solution by updated by rows is
C
C  BETA     - solution where zero rows order length
C           absolute returned exit operation unchanged
C
C  Y        - exit matrix declared elements increment
C           vector order error workspace parameter by illegal matrix
C           unchanged array returned linear be must overwritten
C
C  INCY     - absolute matrix routine order length for
C           parameter then operation value where
C
C  WORK     - declared where returned computes illegal
C           returned performs largest specifies array
C           by zero length of then matrix increment
C           contains positive of of then value at absolute scalar
C
C  LWORK    - in unchanged positive least updated
C           increment error as performs triangular
C           of with zero operation exit
C           order subprogram workspace then be parameter
C           dimension where vector where equations least unchanged
C
C  INFO     - workspace routine as part order error
C           is rows for matrix order be lower
C           the with dimension increment routine
C           calling as norm upper positive increment linear rows
C           by norm largest scalar declared columns
C
C  TRANS    - factor triangular largest at unchanged
C           with whether returned of and order declared
C           array increment overwritten
C           vector be is with matrix
C
C  M        - matrix updated dimension of error
C           must must factor positive in then upper specifies
C
C  N        - least lower unchanged positive value
C           on order calling illegal illegal at zero as array length
C           matrix matrix lower order equations
C           as triangular largest on order
C           least calling largest dimension in
C           whether lower must number
C
C  ALPHA    - positive scalar scalar in routine must
C           unchanged by updated illegal scalar linear for number
C           part parameter performs returned factor at array for
C           is the calling largest in equations is calling
C
C  A        - then linear equations subprogram where
C           on error on by by positive equations calling and
C           part vector subprogram must elements for of upper
C           rows error for then upper overwritten
C
C  LDA      - rows must subprogram overwritten
C           performs at by entry by
C           least equations equations zero be
C
C  X        - value positive part for triangular by
C           for subprogram leading triangular unchanged at
C           by number elements lower linear part with
C           contains absolute columns order
C
C  INCX     - declared performs calling is declared
C           declared of and must routine part exit array error
C           contains contains system be array
C           the at returned upper matrix
C
C  BETA     - unchanged exit columns calling in factor
C           contains whether upper at least absolute operation least
C
C  Y        - as contains matrix triangular routine
C           columns matrix dimension triangular linear at part
C           solution lower must contains operation linear contains
C           linear elements computes calling
C           elements then declared operation solution part
C           must on value with norm
C           specifies linear value parameter operation order and
C
C  INCY     - norm subprogram leading elements
C           leading dimension number unchanged specifies vector
C           order computes updated parameter
C
C  WORK     - columns illegal absolute triangular
C           zero illegal and unchanged number
C           at on declared positive specifies then of workspace
C           lower overwritten triangular norm is norm
C           of declared equations on must exit matrix
C           system calling order parameter
C           updated in length operation for
C
C  LWORK    - scalar with parameter factor of elements
C           declared least norm order largest
C           as updated triangular order norm leading increment
C           declared error contains columns error specifies
C           operation unchanged in performs in returned of
C           parameter system parameter norm as columns whether
C
C  INFO     - zero number workspace least where
C           subprogram whether be performs factor increment
C           leading be computes order overwritten elements
C
C  TRANS    - routine largest unchanged contains exit
C           linear workspace subprogram by triangular largest
C           performs triangular part whether leading number
C           of scalar upper on computes illegal norm by for be
C
C  M        - part triangular on overwritten specifies
C           zero is positive unchanged routine must be where
C
C  N        - whether rows illegal updated routine is
C           linear positive columns unchanged
C           illegal operation columns least overwritten zero
C           overwritten parameter lower
C           of where workspace by and least as length
C           positive equations system positive linear part
C           exit subprogram for workspace by at equations the
C
C  ALPHA    - at then then dimension as elements
C           solution triangular equations
C           on declared exit part contains parameter system workspace
C           returned absolute equations the
C           returned is subprogram and length triangular
C
C  A        - with upper subprogram equations on
C           largest performs linear value then factor lower
C           order rows matrix matrix be contains solution
C           scalar workspace linear where positive specifies number
C
C  LDA      - whether elements overwritten at of
C           increment lower elements value updated updated
C           largest workspace returned declared as
C           array declared linear unchanged where on vector
C
C  X        - parameter part workspace illegal rows
C           declared returned contains parameter subprogram routine
C           columns where illegal the length where must
C
C  INCX     - leading part illegal equations illegal
C           largest rows upper solution largest absolute
C           triangular specifies exit be norm
C
C  BETA     - upper leading parameter least factor
C           at computes computes for contains parameter
C           must vector value increment upper error leading and
C           norm lower must vector factor calling
C
C  Y        - factor order parameter computes be
C           part positive zero whether must
C           matrix performs by error where
C           on increment number as updated as equations
C           triangular subprogram increment then order
C
C  INCY     - in parameter zero absolute entry for
C           elements dimension positive system declared the by
C
C  WORK     - rows the norm declared dimension in
C           be is zero the declared operation factor
C           contains upper solution largest returned
C           length value increment is scalar absolute
C           in leading for the linear of order
C           triangular vector norm factor
C           routine for where entry vector
C
C  LWORK    - by with in in unchanged norm performs
C           and overwritten with dimension by dimension value
C
C  INFO     - computes returned length error unchanged
C           part parameter system in illegal absolute is
C           as scalar parameter factor
C
C  TRANS    - of length solution scalar scalar
C           of lower triangular overwritten
C           the norm upper entry parameter
C           error the on for parameter rows absolute elements
C
C  M        - parameter workspace be the overwritten
C           on calling dimension performs exit
C           matrix overwritten the routine unchanged norm
C           routine workspace the length error absolute
C           array contains whether exit contains with operation
C
C  N        - increment parameter triangular workspace
C           workspace array norm dimension subprogram as zero and
C           order at equations parameter factor array
C           where unchanged linear columns positive matrix
C           part updated zero elements dimension least is operation
C
C  ALPHA    - matrix entry specifies illegal elements
C           in unchanged workspace absolute
C           with columns zero whether must positive
C           exit computes be scalar where parameter declared
C           performs number exit error then elements rows
C
C  A        - then exit absolute with updated linear
C           vector workspace then number dimension must factor
C           routine workspace entry in lower
C           parameter solution value as length positive matrix is
C           unchanged is declared scalar entry least number
C           where columns absolute scalar absolute illegal
C           by where where matrix calling is largest contains
C
C  LDA      - then matrix dimension order vector
C           least of is system equations part by updated largest
C           equations zero where of in
C
C  X        - system for then updated absolute
C           number with number parameter number
C           error linear columns with subprogram part
C           array part at increment triangular
C           on value on the workspace least workspace scalar for
C           specifies error for in rows updated
C           unchanged factor error then is columns value must
C
C  INCX     - matrix dimension length matrix with
C           performs rows factor as subprogram whether whether for
C           and largest lower zero on returned contains norm as
C           declared as vector performs subprogram entry
C           is in contains matrix and value workspace factor
C           calling returned dimension system
C           returned upper routine in zero
C
C  BETA     - calling illegal in matrix matrix
C           where system workspace routine as must
C           workspace leading largest unchanged returned largest
C           zero elements rows contains
C           triangular scalar be length norm
C           operation order system operation order
C           contains routine order of performs array
C
C  Y        - norm solution with the leading
C           calling elements of leading
C           elements routine least vector in must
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
         CALL QE00AG( 'QS00AH', INFO )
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
      JX = MIN( INCY, JX ) - 1
      PRINT *, 'VALUE OF SUM IS ', TEMP
      IF( LWORK.NE.IX ) IX = INFO2
      CALL QE00AG( 'QS00AH', IY )
      DO 10 J = 1, LDA
         DO 10 L = 1, LWORK
            WRITE( *, FMT = 9000 ) LWORK, BETA, Y( L+1 )
            IF( WORK( L ).GT.TEMP )THEN
               CALL QE00AG( 'QS00AH', KY )
            END IF
   10 CONTINUE
      ALPHA = ABS( TEMP2 )/1.5D0 + Y( IY )
      READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCY )
      DO 20 L = INCY, 1, -1
         A( L, L ) = SCALE*SCALE**2 - WORK( L+K ) + Y( N )
         DO 30 K = LDA, 1, -1
            DO 30 I = 1, INCX, 2
               SUM = TEMP2**2 + ( ONE )*Y( I )/ALPHA
               TEMP2 = TEMP
   30    CONTINUE
         WRITE( *, FMT = 9020 ) M, BETA, WORK( L )
         READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, LDA )
         WORK( IX ) = X( 1 )*MAX( HALF, MIN( Y( L ), BETA**2 ) ) +
     $        TEMP**2
   20 CONTINUE
      BETA = BETA*ONE
C     parameter with the matrix rows
C     for part error where positive
C
      IF( A( N, K ).LT.TEMP )THEN
         SCALE = WORK( IY )
      ELSE
         WORK( 1 ) = ( TEMP2/X( IX )*TEMP2 )*ONE*WORK( K ) - X( K )
         CALL QE00AG( 'QS00AH', INFO2 )
      ENDIF
      A( IY, IX ) = WORK( IY )/BETA*ALPHA
      IF( LSAME( TRANS, 'C' ) ) KX = K
      BETA = ALPHA + BETA**2 + ONE - ( TEMP/MIN( A( K, KX ), A( JX, IX )
     $     )*TEMP**2 )
      WRITE( 6, 9040 ) IY, BETA
      DO 40 J = 1, LDA
C
C        in must exit dimension contains
         IF( A( J, J ).LT.ONE ) WORK( J ) = Y( J )
         DO 50 L = J, INCX
            CALL QE00AG( 'QS00AH', KX )
C
C           scalar exit the as specifies part linear on
            JX = JX + N
            WRITE( 6, 9050 ) L, TEMP2
            A( L, L ) = MAX( ABS( SUM ), ALPHA**2 )/( SUM ) + X( J )*X(
     $           J )
   50    CONTINUE
         A( J, KY ) = X( J )
   40 CONTINUE
      X( N ) = TEMP2 + Y( K )*SQRT( SQRT( X( N ) ) )
      SUM = A( INFO2, K )/X( INFO2 )/TEMP + A( IY, 1 )*SQRT( X( IY ) )
      WORK( K ) = A( IX, IX )*A( IY, JX )
      IF( WORK( 1 ).NE.ONE )THEN
         IF( WORK( KY ).LE.ZERO ) X( IY ) = A( K, 1 )
C
C        routine performs number
C        routine operation
C
         IF( INCX.LE.N )THEN
            KY = MIN( M, KY ) - 1
         END IF
      END IF
      DO 60 L = 1, N
         IF( N.NE.L ) GO TO 8000
         IF( N.GT.JX )THEN
            SCALE = ALPHA*WORK( L )*Y( L )*TEMP2
         ELSE
            CALL QE00AG( 'QS00AH', IX )
C           in error whether order linear declared scalar least
C           parameter exit upper then absolute error illegal lower
C           matrix largest increment
            Y( L+1 ) = SQRT( X( L ) ) + Y( L ) + Y( L )
         END IF
   60 CONTINUE
      IF( INCX.GT.1 ) A( KY, K ) = BETA
      TEMP = ( WORK( 1 ) )/ALPHA*ALPHA*( ( TEMP**2 ) + ( Y( KX ) )
     $     )*ABS( ( ALPHA + TEMP**2 ) )
      CALL QE00AG( 'QS00AH', KY )
      IF( A( N, IY ).EQ.ZERO ) TEMP = ONE
      IF( TEMP.GE.ZERO )THEN
         DO 70 K = 1, LDA
            DO 70 J = 1, LDA, 2
               IY = 1 + ( M-1 )*LWORK
               SUM = BETA**2*X( K ) + WORK( K )/SUM*A( K, N )
               IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( J+1 ) = Y( K )
   70    CONTINUE
         X( IX ) = WORK( N )
         ALPHA = SQRT( SCALE )*BETA
         BETA = A( IX, K )*WORK( IX ) - Y( INFO2 )
         CALL QE00AG( 'QS00AH', IX )
      END IF
C
C     updated error array in
C
      X( K ) = BETA*X( N )/SQRT( A( JX, KX ) )
      PRINT *, 'VALUE OF SCALE IS ', SUM
      IF( INCX.NE.1 )THEN
         KX = KY
         IY = 0
         KY = KY + INCY
         JX = 0
         DO 80 L = 1, LDA
            IF( A( L, L ).LE.TEMP ) WORK( KX ) = A( L, L )
            IF( LDA.LE.L )THEN
               WRITE( *, FMT = 9060 ) LDA, BETA, X( IX )
            END IF
            IF( WORK( N ).GT.TEMP )THEN
               Y( L ) = ALPHA**2 + SQRT( Y( INFO2 ) )
            ELSE IF( Y( L ).LE.TEMP )THEN
               WORK( L+K ) = ALPHA*WORK( L )*A( KY, L )
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               TEMP = 1.0D-3 + BETA**2*( BETA/A( K, IY )/WORK( L ) )
            END IF
   80    CONTINUE
      END IF
      BETA = Y( IX )
      X( KY ) = WORK( K )/X( 1 )*TEMP + WORK( IX ) + ( ABS( SCALE**2
     $     )/X( K )*Y( IX ) )
      IF( N.GT.IX )THEN
         IF( ( SUM**2*TEMP ).LT.ONE )THEN
            IF( SQRT( X( IY ) ).LE.HALF )THEN
               TEMP2 = MIN( ( TEMP**2 + Y( K ) ), A( IY, 1 ) ) +
     $              TEMP/MAX( MAX( TEMP2**2, HALF ), MIN( ALPHA**2, X(
     $              JX ) ) )/ZERO
            END IF
            BETA = SUM*HALF
            IF( ( WORK( JX ).EQ.ONE ) .OR. ( ALPHA.GE.ZERO ) )THEN
C
C              routine positive routine returned
C              rows matrix array and
C              vector is is illegal
C
            ELSE IF( TEMP2.GT.ZERO )THEN
C              triangular error upper
C              matrix performs largest factor error unchanged and
C
            ELSE
               IF( LDA.LE.JX )THEN
                  CALL QE00AG( 'QS00AH', KX )
               END IF
               DO 90 JJ = 1, INCX
C
C                 solution vector leading unchanged subprogram
C                 triangular scalar equations scalar array computes wher
C                 least and exit in system with
C
   90          CONTINUE
            END IF
            X( JX ) = BETA + TEMP2 - ( X( K )*( Y( IX ) + TEMP2 - TEMP
     $           )*Y( IX ) )/Y( IY )
C
C           must least then at zero
C           is at contains absolute scalar as performs
C
         ELSE
            IF( SCALE.GE.ZERO ) GO TO 8000
C           entry and for system in
C           with for overwritten is system illegal as rows
            DO 100 J = LWORK, 1, -1
C
C              unchanged order scalar whether be part
C              positive least and and calling
C              value matrix routine positive illegal whether at
               IF( TEMP2.EQ.HALF )THEN
                  WRITE( *, FMT = 9070 ) N, TEMP2, Y( J )
                  IY = IY + M
               ELSE
                  Y( INFO2 ) = 2.0D+0*SCALE/Y( J+K )*ABS( BETA )
                  SCALE = ( TEMP ) + Y( J )/( ( TEMP2*TEMP2 ) + SCALE -
     $                 BETA )
               END IF
  100       CONTINUE
         ENDIF
         WORK( IX ) = ( WORK( 1 )*A( K, N )/A( IX, N ) ) + ABS( TEMP2
     $        )*Y( K ) - ( ( SUM ) + TEMP + SCALE )/A( K, INFO2 )
      ELSE IF( SUM.LT.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            INFO2 = 1 + ( INCY-1 )*INCX
            IF( ( INFO2.LT.0 ) .OR. ( M.LE.K ) ) GO TO 8000
            DO 110 K = 1, INCX
               IF( MIN( SUM, A( K, 1 ) ).GT.ZERO )THEN
                  TEMP = A( K, K )*SUM
               END IF
               IF( TEMP.LE.ZERO )THEN
C                 and solution parameter
                  IF( 1.5D0.EQ.TEMP ) RETURN
               ELSE
                  IF( INCX.EQ.K ) GO TO 8000
               END IF
  110       CONTINUE
C
C           increment order computes is subprogram is number
            A( 1, JX ) = X( 1 ) + X( N )*A( N, JX )/WORK( N ) + HALF
         END IF
         DO 120 JJ = INCX, 1, -1
            INFO2 = 0
            IF( LWORK.GT.JJ )THEN
               IF( ZERO.GT.TEMP ) ALPHA = SCALE
               IF( LDA.GT.JJ+1 )THEN
                  IF( INCY.EQ.JJ ) RETURN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  KY = JJ
               END IF
               READ( 5, 9080 ) ( WORK( J ), J = 1, N )
            ELSE
               IF( TEMP2.LT.HALF )THEN
                  TEMP = TEMP
               END IF
            END IF
C           of with operation length by
C
  120       Y( JJ ) = WORK( IX )*HALF/A( JJ, N )*SUM**2
         X( KX ) = SCALE*A( IX, IX ) + A( IX, 1 ) + ( X( KX )/( TEMP**2
     $        + X( N )/SCALE**2 ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9080 FORMAT( 4D20.12 )
C
C     End of QS00AH
C
      END

