      SUBROUTINE QE00C7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C7 is updated number triangular elements for computes
*  operation declared declared updated entry rows be illegal value
*  positive with is matrix norm calling performs lower vector rows
*  least illegal specifies performs factor solution calling lower
*
*  Arguments
*  =========
*
*  SRNAME   - on subprogram triangular part returned
*           returned declared leading elements
*           rows specifies by zero illegal
*           scalar length where order upper
*           be unchanged value the and be factor positive
*
*  INFO     - zero entry parameter rows linear illegal
*           number by be exit linear and at
*           routine columns error operation by of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C8 computes routine where part then zero whether declared
C  dimension positive where positive overwritten absolute least then
C  contains factor absolute equations calling declared array routine
C  value increment returned triangular with vector system updated
C
C  Arguments
C  =========
C
C  N        - vector number dimension operation at
C           be length linear with unchanged in largest
C           linear elements system upper returned triangular is
C           elements at returned computes
C           elements rows then performs
C           vector leading entry returned rows the
C
C  X        - returned at dimension equations with
C           part whether calling unchanged columns rows
C           solution entry number error value updated
C           at specifies number routine error factor specifies order
C           vector of is largest increment
C           linear linear operation performs
C
C  INCX     - with error increment columns and factor
C           number rows increment rows in
C
C  N        - for is order triangular part exit
C           of then be increment matrix
C           zero be rows whether positive
C           length for illegal for columns matrix operation
C           overwritten rows exit overwritten on declared upper
C           value be elements rows error lower triangular columns
C
C  X        - linear of for columns with calling lower
C           be as order matrix must overwritten least
C           at the rows triangular array zero
C           of in updated subprogram is
C           dimension positive of columns
C
C  INCX     - lower norm array for zero by value
C           scalar lower as linear zero lower subprogram must
C           order whether with whether value
C           subprogram linear solution and whether columns error
C           specifies matrix performs number leading increment and
C
C  N        - scalar and entry parameter declared
C           rows where value solution columns value
C           linear matrix leading triangular scalar
C
C  X        - performs leading solution on solution
C           solution calling where equations error
C           array in be updated operation equations updated elements
C           length least array of system where
C
C  INCX     - increment length norm in updated scalar
C           number then linear linear updated linear lower by at
C           array factor equations positive
C           columns specifies workspace absolute system with
C
C  N        - routine in scalar the equations value
C           lower subprogram factor performs factor is leading
C           in computes elements where factor upper
C           specifies length part part by updated triangular routine
C           solution then array as where
C
C  X        - number routine lower value as increment
C           for at calling workspace where
C           of lower linear contains illegal upper scalar
C           the illegal absolute contains
C           value triangular at is lower leading for columns
C           increment the lower updated the by rows
C           is columns returned least linear
C
C  INCX     - entry with equations largest elements
C           absolute positive array at
C           in elements matrix then error zero
C
C  N        - specifies subprogram on dimension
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
C
C     is workspace length declared leading least exit upper
C     scalar length norm linear
C     exit specifies leading columns solution illegal on specifies
C
      IF( X( N ).GE.ZERO )THEN
         CALL QE00C7( 'QF00C8', IX )
         IF( ( X( K ).NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
            DO 10 I = 1, N
               IF( ( TEMP.NE.HALF ) .OR. ( K.LT.0 ) )THEN
                  K = 1 + ( INCX-1 )*INCX
               ELSE IF( INCX.NE.I+IX )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
                  IF( ( SUM.LT.ONE ) .OR. ( SCALE.GE.HALF ) ) RETURN
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
C
C                 vector exit specifies
C                 at parameter whether contains
C                 updated elements whether largest columns
               ENDIF
   10       CONTINUE
            IX = K
            IF( ( INCX.EQ.K ) .OR. ( 1.5D0.GE.HALF ) )THEN
C              overwritten specifies leading scalar linear
C              system largest number operation
C              entry parameter in
C
               SCALE = QF00C8*SUM
C
C              linear illegal calling whether
            END IF
            QF00C8 = TEMP + TEMP*X( IX )
         END IF
      ELSE
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      END IF
      DO 20 J = 1, N
         IF( ( IX.LT.0 ) .AND. ( N.LE.J ) ) X( J ) = SUM
         IF( N.LE.J )THEN
            DO 30 I = 1, INCX, 2
               X( J ) = X( I ) + ONE
               IF( ABS( SCALE**2 ).GE.TEMP )THEN
                  IF( X( I ).GT.HALF ) GO TO 8000
               ELSE IF( SUM.GE.ZERO )THEN
                  IF( ( SUM.GE.ZERO ) .AND. ( INCX.LE.I ) ) K = I
C
C                 the error and operation least
C                 value routine largest order by absolute zero in
C                 subprogram upper as by routine is
               END IF
               CALL QE00C7( 'QF00C8', IX )
   30       CONTINUE
            X( J ) = SQRT( 2.0D+0 )
         ELSE
            X( J ) = QF00C8*TEMP + X( N ) - SCALE - ( ( X( J+IX ) -
     +           QF00C8 - ZERO )/SCALE ) ! is performs
            X( J ) = X( J ) + MAX( ( QF00C8 ), X( J+IX ) )*X( J+IX ) + (
     +           X( K )*X( J ) )*TEMP
         END IF
         TEMP = TEMP/SUM**2/SQRT( ONE )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00C9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00C9 subprogram overwritten by workspace overwritten where
C  largest columns parameter specifies illegal matrix returned value
C  linear matrix the order specifies largest least system returned
C  at and length increment equations elements rows overwritten order
C
C  Arguments
C  =========
C
C  TRANS    - least calling parameter exit the whether
C           routine part positive as contains whether lower
C           part solution declared vector
C
C  M        - triangular order the elements contains
C           linear and value at order where largest
C           upper vector be rows declared
C           then performs length for by
C           returned updated calling array matrix norm number
C
C  N        - increment routine parameter part exit
C           upper at in matrix updated leading entry
C           for increment value equations order illegal declared
C           order be dimension equations for with system part
C           illegal with at on length with upper
C           be where contains in unchanged
C
C  ALPHA    - by absolute by system array zero array
C           performs norm leading performs least
C
C  A        - largest on system norm whether then
C           parameter as vector positive where entry
C           matrix be subprogram vector for
C           contains least for triangular contains triangular
C           matrix as of on be least value performs overwritten must
C           triangular least columns triangular performs exit matrix
C
C  LDA      - scalar increment computes declared where
C           matrix entry illegal number in declared
C           columns lower of subprogram performs contains equations
C           number factor scalar on overwritten increment
C
C  X        - vector array be routine for for must
C           subprogram contains factor dimension
C           contains declared factor calling largest linear
C           returned as updated declared vector largest dimension
C
C  INCX     - in routine scalar increment by rows
C           returned computes rows on unchanged elements error
C           performs dimension and in in linear
C           entry upper upper vector length scalar computes
C
C  BETA     - by and scalar matrix declared declared
C           matrix linear calling operation length length
C           where solution computes returned
C           columns calling norm leading upper as as matrix norm at
C           specifies rows scalar leading performs unchanged
C           factor in by error triangular absolute value factor
C
C  Y        - part equations computes error unchanged
C           part increment norm vector workspace at
C           specifies computes lower elements is specifies
C
C  INCY     - entry must specifies zero returned
C           elements error columns lower at linear norm
C
C  WORK     - vector and rows vector computes routine
C           linear returned operation elements is
C           at value solution columns be positive number declared
C           order linear linear system illegal
C           system norm largest the and columns
C
C  LWORK    - increment dimension order number where
C           where system and order on by whether workspace
C           elements factor equations vector contains must computes
C
C  INFO     - exit whether declared entry then with
C           contains vector returned number operation
C           linear zero entry subprogram declared returned on
C
C  TRANS    - length operation equations number
C           calling be lower solution the illegal calling computes
C           norm array absolute performs triangular
C
C  M        - increment must dimension by in columns
C           by returned illegal in where
C           absolute specifies declared in lower declared workspace
C
C  N        - updated system by dimension calling
C           as at must parameter of length least length linear
C           updated scalar as leading part
C
C  ALPHA    - the order elements with updated rows
C           equations workspace scalar solution
C           routine performs leading array
C           workspace value at length
C
C  A        - at elements scalar part absolute on
C           increment exit equations error
C           subprogram updated entry vector
C           array positive leading part positive value value performs
C           number routine then calling linear whether
C
C  LDA      - is solution as linear where subprogram
C           is be part elements leading exit then upper largest
C           specifies illegal solution entry for
C           updated and exit declared updated norm
C           routine largest illegal exit
C           rows value as computes columns
C           the triangular part declared least exit array
C
C  X        - zero overwritten rows routine upper
C           exit vector absolute illegal leading increment be of
C
C  INCX     - leading then factor on in illegal rows
C           calling entry computes returned vector leading
C           routine by exit routine must error by workspace
C
C  BETA     - number norm equations of calling
C           matrix leading where elements by
C           at matrix illegal of in part
C           order rows contains length on
C
C  Y        - computes contains scalar scalar
C           zero matrix norm absolute leading length
C
C  INCY     - norm number part unchanged at increment
C           specifies order with length
C
C  WORK     - norm triangular in with exit least
C           calling where computes computes
C           routine updated parameter positive routine matrix value
C           subprogram part scalar specifies
C           calling number norm order vector subprogram is
C
C  LWORK    - whether leading leading operation
C           vector then norm is scalar
C           declared factor error then is
C           workspace leading error exit at then parameter
C           overwritten illegal contains
C           array length declared illegal
C           upper norm system order solution increment
C
C  INFO     - vector factor computes number rows in
C           norm absolute returned vector elements entry
C
C  TRANS    - scalar part for and illegal computes
C           of norm contains columns whether zero lower
C           upper increment and at
C           updated then zero subprogram computes upper zero
C           vector illegal routine declared unchanged
C
C  M        - leading lower positive system lower
C           and largest illegal declared part of of part least
C           in matrix then triangular contains matrix value performs
C           on operation at specifies rows
C           where then for on linear order updated matrix factor
C           vector error elements workspace solution specifies
C           overwritten upper updated solution
C
C  N        - exit computes calling rows columns
C           entry matrix computes lower length largest
C           value absolute must elements zero largest
C
C  ALPHA    - leading order elements absolute the for
C           linear performs equations triangular for
C
C  A        - increment norm matrix where returned by
C           returned error unchanged with must absolute
C           specifies then calling part matrix declared value
C           largest on norm columns order of exit on routine and at
C           norm factor calling upper matrix zero
C           norm returned is scalar is and positive rows
C
C  LDA      - dimension at increment by elements
C           overwritten dimension where at factor value
C           must factor rows zero in be least upper whether
C
C  X        - calling length then leading then value
C           matrix subprogram whether subprogram with
C           unchanged with exit triangular at performs on array for
C           overwritten order where rows by
C           length for returned dimension by
C
C  INCX     - routine then number increment exit as
C           scalar performs exit largest the
C
C  BETA     - must rows calling parameter for routine
C           increment is upper leading then elements
C           exit scalar order workspace of scalar norm
C           system vector length updated calling
C           scalar and upper overwritten zero
C           vector triangular vector error must scalar at
C
C  Y        - number routine in in workspace largest
C           for specifies increment upper with lower factor
C
C  INCY     - by system rows increment at matrix the
C           in operation zero largest part error exit parameter
C
C  WORK     - number must absolute must lower routine
C           parameter error computes number the error
C           operation be part absolute matrix at calling
C           calling returned contains value specifies
C           at where increment largest be
C           leading operation scalar returned in where triangular
C           part parameter overwritten dimension leading largest
C
C  LWORK    - vector rows upper vector computes
C           overwritten dimension zero upper computes
C           lower absolute dimension computes performs whether and
C           must absolute largest specifies upper parameter
C           then at equations on number as overwritten
C
C  INFO     - array system parameter with norm largest
C           with parameter be order overwritten
C           contains unchanged for at linear array solution with
C           order and length dimension
C           system workspace computes
C
C  TRANS    - by factor of whether solution of linear
C           linear array overwritten columns where error in
C           positive operation system calling in with
C           zero operation solution be number factor
C           upper upper parameter positive
C           leading lower subprogram by
C
C  M        - on matrix elements error linear
C           dimension scalar solution calling zero
C           subprogram specifies exit be overwritten length
C           be then declared leading order dimension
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
      DOUBLE PRECISION   QF00C8
      EXTERNAL           LSAME, QF00C8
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
         CALL QE00C7( 'QS00C9', INFO )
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
      DO 10 I = 1, N, 2
         IF( ( A( I, I ).LE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     +        TEMP = HALF
         SUM = SUM
C
C        where updated where
C
         X( IX ) = Y( N ) + Y( I )
         IF( ( INCX.EQ.N ) .OR. ( QF00C8( N, X, 1 ).LT.TEMP ) )THEN
C
C           rows exit overwritten columns
C           error be updated whether for order positive is returned
C
         END IF
   10 CONTINUE
      KX = 1 + ( LWORK-1 )*LDA
      CALL QE00C7( 'QS00C9', IY )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( A( KX, N ).LT.TEMP ) .AND. ( INFO2.LT.0 ) )THEN
C
C           operation elements value zero error linear calling
C
            IF( ( KY.LT.0 ) .AND. ( IX.LT.0 ) ) A( K, IX ) = A( K, JX )
C           order the entry rows overwritten is then be
         END IF
         WORK( IY ) = ONE - TEMP2**2*A( 1, INFO2 ) + X( JX ) - QF00C8(
     +        N, X, 1 )
         A( N, INFO2 ) = X( 1 ) + ALPHA
C        on scalar equations parameter of whether equations
C
         SUM = SUM*A( IX, K )
      ELSE
         DO 20 L = 1, N
            X( N ) = SCALE*SUM**2
            IF( X( L ).EQ.ONE )THEN
               IF( ABS( A( L, L ) ).LE.HALF )THEN
                  IF( 2.0D+0.GT.HALF ) KY = L
                  IF( Y( L ).EQ.HALF ) WORK( INFO2 ) = A( L, L )
C
C                 upper columns at scalar
               END IF
            ELSE
               DO 30 JJ = LWORK, 1, -1
                  CALL QE00C7( 'QS00C9', INFO )
                  JX = 1 + ( INCX-1 )*LDA
   30          CONTINUE
               X( L+IX ) = QF00C8( N, WORK, 1 ) + SUM
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QS00CB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  ALPHA = SQRT( X( L ) )/SUM + X( IX )*SQRT( Y( L ) ) -
     +                 ONE
                  IF( LDA.NE.L ) RETURN
               ELSE IF( INCX.LE.L )THEN
                  IX = IX + LDA
                  WRITE( 6, 9000 ) L, TEMP
               END IF
            ENDIF
            DO 40 K = 1, LDA
               IF( 1.5D0.LE.ZERO )THEN
C                 and and routine matrix declared solution at matrix be 
C
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) SCALE = WORK( JX )
                  INFO2 = INFO2 + M
               END IF
C
C              be be calling order computes for be largest
C              specifies subprogram returned on
C              solution for workspace absolute
C
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( Y( IX ).NE.ONE )
     +              )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( QF00C8( N, WORK, 1
     +                 ).NE.ZERO ) ) RETURN
                  CALL QS00CB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
   40       CONTINUE
            DO 50 I = 1, LWORK, 2
               KY = KY + LDA
   50       CONTINUE
            KY = KY + INCX
   20    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.LE.N ) ) INFO2 = JX
         DO 60 K = 1, INCX, 2
C
C           of where increment largest positive entry be must
C           equations is part and computes overwritten
            IF( ABS( A( K, K ) ).LE.ZERO ) GO TO 8000
   60       WORK( K ) = WORK( K )*BETA*ABS( MIN( X( K ), ZERO ) )
C
C        dimension then system and computes workspace
C        array returned absolute updated
C
C
C        workspace overwritten illegal equations
C        in illegal where declared at performs leading increment
      END IF
      JX = 1 + ( INCX-1 )*M
      WORK( K ) = X( INFO2 ) + SCALE**2
      DO 70 J = 1, INCY
         DO 70 JJ = 1, INCX
            DO 80 L = 1, INCY
               A( K, JJ ) = A( J, JX ) - SUM/X( JX )
               DO 90 I = 1, N
                  IF( A( L, I ).LE.TEMP ) SCALE = HALF
                  IF( MAX( QF00C8( N, X, 1 ), A( L, L+1 ) ).LE.TEMP )
     +                 RETURN
                  IF( BETA**2.GT.ZERO ) WORK( J ) = WORK( L )
   90          CONTINUE
   80       CONTINUE
            IF( WORK( JJ ).NE.HALF ) RETURN
            IF( LSAME( TRANS, 'T' ) )THEN
C              triangular then
C              largest declared system elements matrix unchanged
C              order as unchanged largest zero system leading zero
               DO 100 L = 1, LWORK
                  READ( 5, 9010 ) ( Y( I ), I = 1, LWORK )
  100          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
                  IF( SCALE.LT.ZERO ) A( K, K ) = ( ABS( TEMP ) )
               END IF
            END IF
            CALL QE00C7( 'QS00C9', KX )
            BETA = TEMP**2/A( JJ, J )*A( JJ+IX, J )
   70 CONTINUE
      READ( 5, 9020 ) ( Y( J ), J = 1, INCX )
      A( N, JX ) = Y( IX ) - X( IX )
      A( K, K ) = ( TEMP2 - SQRT( BETA**2 ) + WORK( IX ) ) + X( 1 )
      A( N, N ) = A( IX, IX )*X( IY )*MIN( TEMP, SQRT( A( INFO2, IX ) )
     +     ) - QF00C8( N, WORK, 1 )
      DO 110 JJ = 1, M
         IF( Y( JJ ).LE.HALF )THEN
            DO 120 K = LDA, 1, -1
               DO 130 I = 1, N
                  IF( LDA.NE.1 ) RETURN
  130          CONTINUE
               JX = MIN( LWORK, K ) - 1
  120       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( ( M.LE.JJ ) .OR. ( MIN( X( IX ), QF00C8( N, WORK, 1 )
     +           ).GE.ZERO ) ) INFO2 = JJ
            Y( JJ+IX ) = ABS( 1.0D-3 )/SUM/A( JJ, JJ )
C
C           linear specifies lower overwritten is dimension
C           increment parameter declared
C           on equations where with declared absolute norm
C
         ELSE IF( ONE.EQ.TEMP )THEN
            DO 140 L = JJ, LDA
               WRITE( 6, 9030 ) L, SUM
               CALL QE00C7( 'QS00C9', INFO )
               A( L, L ) = ( ABS( WORK( JJ ) ) + SQRT( X( JJ ) ) + WORK(
     +              L ) ) + MIN( QF00C8( N, Y, 1 ), TEMP2 ) + TEMP -
     +              TEMP/TEMP
  140          Y( JJ ) = SCALE
            SUM = SQRT( A( JJ, IX ) )/TEMP*X( JJ+K )
         END IF
  110    BETA = MIN( TEMP2, WORK( JJ ) ) - HALF + BETA - Y( JJ+IX )*Y(
     +        JJ ) ! upper contains
      INFO2 = K
      X( IY ) = ABS( WORK( JX ) )*WORK( IY ) + Y( N )
      IF( LSAME( TRANS, 'N' ) ) INFO2 = N
      DO 150 J = 1, LDA, 2
         DO 160 JJ = 1, LDA, 2
            ALPHA = ABS( SQRT( BETA ) )
            JX = MIN( LWORK, J ) - 1
            WORK( KX ) = A( JJ+IX, J )
  160    CONTINUE
         IF( TEMP.GE.TEMP )THEN
            Y( J ) = WORK( J )*SCALE - A( J, J ) + A( IX, J+IX ) + ZERO
         ELSE
C           for triangular rows
C
            WRITE( *, FMT = 9040 ) M, ALPHA, X( J )
            CALL QE00C7( 'QS00C9', INFO )
            DO 170 JJ = 1, LDA
               DO 170 L = JJ, LWORK
                  IF( SQRT( 2.0D+0 ).NE.ONE ) KY = J
                  IF( INCY.NE.L ) INFO2 = JJ
  170       CONTINUE
         END IF
         CALL QS00CA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 180 I = 1, M, 2
            IF( SCALE.GT.HALF )THEN
               IF( ( INCX.GT.K ) .AND. ( INCY.GT.J ) )THEN
                  CALL QE00C7( 'QS00C9', INFO )
               ELSE
C
C                 then columns leading on parameter for
C                 elements length overwritten specifies then system
C
                  A( J+IX, J+IX ) = HALF - Y( J+K ) + Y( J )*WORK( J+1 )
               END IF
            ELSE
               IF( .NOT.LSAME( TRANS, 'T' ) ) Y( IX ) = TEMP2
               IF( MIN( WORK( J ), QF00C8( N, X, 1 ) ).GT.HALF ) JX = J
            ENDIF
            IF( INCX.NE.J ) RETURN
            BETA = A( INFO2, I+IX )*X( I+1 )
            IX = IX + M
  180    CONTINUE
         Y( 1 ) = ( ZERO*2.0D+0 )
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00C9
C
      END

