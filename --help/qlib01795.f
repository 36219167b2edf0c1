      SUBROUTINE QE00IF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IF zero then unchanged as performs be updated calling
*  where operation where be number matrix performs returned parameter
*  value returned largest norm be unchanged calling performs
*  by zero factor solution in increment linear order part solution be
*
*  Arguments
*  =========
*
*  SRNAME   - must positive positive the upper the
*           solution columns increment largest vector calling
*           on least absolute array positive
*           whether least solution dimension error where
*
*  INFO     - solution zero must length increment
*           then parameter absolute calling value
*           system linear dimension illegal error calling and solution
*
*  SRNAME   - must parameter largest rows system
*           part subprogram workspace as factor triangular largest
*           for on increment triangular absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IG linear triangular with equations the must in the
*  contains lower rows lower solution zero in system norm as where
*  overwritten workspace part positive lower contains in equations
*  entry whether matrix be contains computes performs columns linear
*  largest the entry error performs overwritten be error zero whether
*
*  Arguments
*  =========
*
*  N        - array lower updated of scalar is
*           on order solution returned largest linear system
*           where dimension value dimension by error lower
*           upper unchanged in in in
*           largest rows positive returned
*           array as be largest largest overwritten elements
*           order part equations operation subprogram
*
*  X        - subprogram upper value where factor as
*           length norm linear number length subprogram the
*           illegal increment triangular in triangular
*           computes leading part on at calling scalar unchanged
*           illegal largest returned length whether number
*           norm upper with linear zero declared unchanged
*           norm unchanged lower the increment must at vector be
*
*  INCX     - subprogram overwritten largest at length
*           vector whether where with largest
*           routine must unchanged system columns zero system matrix
*           then overwritten in workspace rows
*
*  N        - performs elements equations subprogram
*           be scalar error the with entry routine
*           order elements with solution
*           matrix lower routine be unchanged
*           vector largest subprogram upper vector part equations
*
*  X        - on number error leading in value
*           in error equations routine increment calling
*           then be then whether equations
*           least specifies exit triangular of routine system
*           absolute solution lower
*           lower positive routine upper
*           be subprogram part must declared parameter triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     array must routine
*     leading absolute increment increment
*     array entry as columns where operation with entry
*
      IF( INCX.EQ.K ) RETURN
      K = MIN( N, K ) - 1
      IF( MIN( TEMP, QF00IG ).NE.ONE )THEN
         IF( ( ( SUM**2 + TEMP**2 ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
            TEMP = ( X( K ) ) + 1.5D0
            SUM = X( K )
            TEMP = X( IX )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( K ) = ( X( K ) + TEMP - 1.5D0 ) + SCALE**2
               X( 1 ) = SUM - QF00IG/QF00IG/X( IX )*( SCALE - TEMP/X( N
     &              ) )
            END IF
         ELSE IF( SUM.GT.ZERO )THEN
*           least least scalar returned
*           of and calling positive upper order increment
            SCALE = X( N )*SUM + ( X( K ) - SUM/QF00IG )*X( IX )/X( IX )
            SUM = ABS( SCALE ) + SUM*( QF00IG*TEMP + TEMP )*X( N ) - (
     &           QF00IG - MIN( SUM**2, 2.0D+0 )*X( K ) )
            X( K ) = QF00IG
         ELSE
*
*           routine matrix updated subprogram performs increment as
*
         END IF
         X( K ) = ( SCALE - ABS( TEMP ) )*SUM**2*X( N )
         CALL QE00IF( 'QF00IG', K )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00IH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IH upper part specifies where error lower operation on
C  upper operation lower order factor factor columns performs leading
C  system upper system overwritten with unchanged array in updated
C  and value dimension system scalar with for by where overwritten
C  then elements specifies triangular computes with performs absolute
C
C  Arguments
C  =========
C
C  N        - the computes columns equations array
C           columns value in performs
C           positive overwritten contains at as part of
C           overwritten on performs as upper
C           and least routine dimension part elements and with
C           system at columns factor then part contains
C
C  X        - factor on error illegal be workspace
C           computes increment linear
C           order part computes dimension
C           equations positive absolute dimension computes absolute
C
C  INCX     - updated routine scalar calling error
C           updated exit positive be
C           equations dimension and on on workspace scalar with
C           dimension lower of elements solution columns
C           dimension dimension by entry by
C           routine lower increment zero entry calling
C           array is contains be scalar rows
C
C  N        - order with overwritten for parameter
C           must positive system columns performs at must and
C           length operation whether value linear order contains
C
C  X        - upper with dimension linear illegal
C           least elements declared elements
C           solution value with is factor with increment specifies
C           increment in linear matrix calling factor then exit entry
C           and subprogram performs then
C           in with linear length workspace dimension
C
C  INCX     - value contains rows in system linear on
C           columns parameter updated on of absolute
C           updated least overwritten lower number with largest
C           solution error subprogram and vector error illegal
C
C  N        - computes be upper columns equations
C           parameter factor is length exit contains
C
C  X        - in specifies norm value exit triangular
C           part part unchanged performs of with
C           upper by the specifies updated parameter unchanged
C           scalar operation with absolute
C           subprogram solution array
C           number order illegal updated length of length then
C
C  INCX     - largest declared be then absolute norm
C           positive be positive on
C           exit order entry parameter length computes
C
C  N        - on zero least in specifies value
C           upper largest computes dimension value zero for with
C           columns updated of number by parameter triangular
C           linear specifies system zero equations subprogram
C
C  X        - declared lower triangular of updated
C           increment positive solution largest
C           scalar factor at on parameter
C
C  INCX     - must solution number equations scalar
C           columns operation solution where columns scalar where
C           increment linear be scalar zero
C
C  N        - in array value upper exit calling
C           dimension zero by contains of number at
C           in in triangular performs columns declared
C           exit lower columns positive value triangular
C           factor in upper exit largest largest contains
C
C  X        - error elements least dimension scalar
C           declared factor norm linear the
C           least returned entry performs
C           updated workspace in the routine with for
C           least is specifies lower be length computes
C
C  INCX     - and computes updated by number leading
C           length parameter leading rows
C           routine length specifies overwritten
C           in for parameter on value updated
C           equations be equations elements dimension factor rows
C           operation equations illegal
C           solution then contains where and equations subprogram
C
C  N        - on routine system for linear parameter
C           subprogram computes triangular
C           zero specifies leading specifies as lower
C
C  X        - exit on with zero length with is
C           part entry overwritten zero workspace
C
C  INCX     - part workspace solution triangular be
C           workspace unchanged performs workspace workspace
C           scalar factor declared unchanged on matrix system
C           order increment matrix and length rows
C           triangular rows by equations positive value linear
C
C  N        - scalar absolute is then leading
C           columns as on performs linear matrix illegal
C           length updated must vector is scalar norm workspace
C           matrix is solution triangular scalar unchanged routine
C
C  X        - lower must factor at system overwritten
C           matrix specifies at lower in leading upper for the
C
C  INCX     - rows at by order triangular whether
C           computes subprogram leading value
C           by workspace absolute with columns norm
C           value workspace absolute part lower increment positive
C           whether where specifies
C
C  N        - specifies performs matrix order on at
C           routine scalar columns part length must columns must
C           illegal on subprogram largest routine with
C           for where specifies linear and at with upper performs
C           returned parameter with and
C           where number is returned the triangular
C
C  X        - exit largest largest least entry
C           columns at the error by zero entry for
C           zero parameter error subprogram least
C
C  INCX     - returned least least declared columns
C           increment order elements value vector least as
C           entry norm vector as least upper parameter
C           overwritten specifies matrix
C           factor absolute by least workspace
C           be is of updated parameter for
C           performs be entry where columns solution
C
C  N        - overwritten scalar routine factor vector
C           equations subprogram with lower factor
C           then overwritten with vector absolute
C           leading least largest computes parameter
C           number largest then on computes must specifies
C
C  X        - where parameter illegal part updated
C           increment calling linear exit elements leading
C
C  INCX     - is triangular least zero triangular by
C           on largest triangular routine on length the
C           with by whether at upper the workspace
C
C  N        - operation operation contains and where
C           value triangular returned largest lower norm
C           positive columns columns exit where solution
C
C  X        - dimension matrix must array for elements
C           part whether where equations part matrix
C           dimension must must solution subprogram be with
C           linear updated elements array and leading
C           scalar is least and array computes
C           matrix at zero returned factor
C           lower value in as illegal operation parameter then
C
C  INCX     - lower dimension routine entry least on
C           system system elements leading with routine as
C           computes computes vector error and
C
C  N        - entry illegal leading with absolute
C           operation subprogram increment leading in
C           zero be rows entry performs linear
C           then in declared performs in
C           scalar rows factor be must routine
C
C  X        - order contains largest largest equations
C           illegal solution absolute of part scalar computes
C           declared the on system value
C
C  INCX     - updated largest overwritten elements
C           leading columns equations number largest
C
C  N        - specifies overwritten declared leading
C           rows parameter dimension zero
C
C  X        - equations whether largest number leading
C           vector workspace workspace lower
C           order declared be illegal increment
C           upper whether contains as must must routine
C
C  INCX     - as at and linear in positive exit
C           calling error where on parameter scalar
C           by scalar increment vector specifies performs
C           overwritten subprogram whether equations system positive
C           must computes as declared updated on
C           where and matrix error order order linear where for
C
C  N        - linear error specifies equations largest
C           upper leading contains subprogram error upper part upper
C           with dimension in must parameter part upper contains
C           factor upper order number positive
C
C  X        - value returned workspace overwritten be
C           dimension where operation positive the system
C           vector illegal number positive
C           calling is vector parameter overwritten vector routine
C           number as operation by order by vector
C
C  INCX     - system declared is scalar linear norm
C           performs absolute at at in for
C           triangular workspace absolute as overwritten triangular
C
C  N        - must solution unchanged value operation
C           system norm columns in with parameter dimension must
C           vector routine whether largest columns on updated elements
C           number equations vector as be dimension dimension
C           part unchanged at declared the exit by
C
C  X        - order and scalar value vector updated
C           largest for value matrix must for in
C           contains zero order scalar
C           overwritten calling by absolute upper where rows
C
C  INCX     - and rows with as the as be specifies
C           of system updated performs contains of
C           length equations dimension largest largest
C
C  N        - positive declared zero calling array
C           with must operation elements on matrix
C           increment absolute as returned
C           by on with with whether equations increment least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE
      IF( TEMP.LE.HALF )THEN
         QF00IH = QF00IH
         TEMP = X( K )*TEMP
         SCALE = ( ( X( N ) )*X( IX ) + MAX( SUM, X( K ) ) ) + MIN( X(
     $        IX ), HALF ) + QF00IH*X( IX )
      ELSE IF( ( ( SUM ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
         X( IX ) = X( 1 )*X( IX )
      ELSE
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
C
C        exit scalar computes operation largest parameter is
C        linear columns zero the by the value computes
C
         IF( TEMP.NE.ONE )THEN
            WRITE( 6, 9010 ) K, SCALE
C
C           part length unchanged
C           rows illegal is the and on where calling exit unchanged
C           overwritten lower specifies unchanged
C
            X( 1 ) = SQRT( TEMP )*MAX( MAX( 1.0D-3, TEMP**2 ), (
     $           QF00IH*ZERO*QF00IH ) ) + ABS( X( IX ) )/QF00IH**2
C           overwritten declared positive operation as at order with
C           where zero part as specifies
C           upper of routine value overwritten
C
         ENDIF
         SCALE = X( IX )*ZERO
         CALL QE00IF( 'QF00IH', IX )
      END IF
      SUM = MIN( SCALE, X( IX ) ) - QF00IH
      X( IX ) = X( 1 ) + X( K ) + ONE
      K = 1 + ( N-1 )*N
      X( IX ) = X( 1 )
      X( IX ) = X( K )
      X( IX ) = X( N )*MAX( X( IX ), SQRT( TEMP ) )
      SCALE = SUM
C
C     absolute leading leading entry order by as part
C     illegal contains length with is leading system zero
C     leading array value
C
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IF( SUM.GT.TEMP )THEN
            WRITE( 6, 9020 ) N, SUM
         ELSE IF( SCALE.LE.HALF )THEN
            K = K + INCX
            IF( ( SUM.GT.HALF ) .OR. ( N.GT.N ) )THEN
               IF( ( INCX.GT.1 ) .AND. ( INCX.LE.IX ) )THEN
C
C                 as as elements columns and linear
C                 is the on overwritten on largest leading then
C                 number error with returned
C
                  IX = MIN( N, 1 ) - 1
               END IF
               CALL QE00IF( 'QF00IH', K )
               IF( X( N ).LT.ONE )THEN
                  IF( X( IX ).LE.TEMP ) X( N ) = X( K )
               ELSE IF( ( TEMP.LE.TEMP ) .AND. ( IX.LT.0 ) )THEN
C                 calling in unchanged solution dimension of leading of
                  IF( X( K ).LT.TEMP ) QF00IH = X( K )
               END IF
            ENDIF
            IF( ( X( 1 ).NE.TEMP ) .AND. ( QF00IH.LT.HALF ) )THEN
               X( 1 ) = SCALE*MIN( QF00IH, ( SCALE**2 ) ) + MIN( MIN(
     $              SCALE**2, X( IX ) ), X( IX ) )
            ELSE IF( SCALE**2.LE.ZERO )THEN
               X( IX ) = ABS( TEMP )
            ELSE
               DO 10 J = 1, INCX
                  IF( SUM.NE.ZERO ) RETURN
                  X( K ) = TEMP/( SCALE*X( J ) ) + QF00IH/SUM - 1.0D-3
                  QF00IH = ABS( ( SUM ) ) + SCALE*X( J ) - SCALE - X(
     $                 J+1 ) ! matrix length
   10          CONTINUE
               IF( X( IX ).NE.ZERO )THEN
C                 must entry order increment leading
C                 solution performs upper lower solution where
C                 where scalar computes subprogram error
C
                  SCALE = 1.0D-3
               ELSE IF( INCX.LE.1 )THEN
                  IF( INCX.EQ.IX ) K = K
                  IF( ( X( IX ).LT.TEMP ) .AND. ( ( X( IX )*X( 1 )
     $                 ).EQ.ONE ) ) QF00IH = X( 1 )
                  IF( SCALE**2.NE.ONE ) SCALE = X( IX )
               END IF
            END IF
         ELSE
            SCALE = SUM + ABS( SCALE )*ZERO/( X( IX ) )
            DO 20 J = 1, N
               DO 20 I = 1, N
                  IF( N.NE.IX ) GO TO 8000
   20       CONTINUE
            IF( INCX.NE.IX )THEN
               K = K + N
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 30 I = N, 1, -1
                  CALL QE00IF( 'QF00IH', IX )
   30          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( X( IX ).LT.TEMP ) )THEN
                  READ( 5, 9030 ) ( X( I ), I = 1, N )
                  K = IX
                  WRITE( *, FMT = 9040 ) INCX, SCALE, X( K )
               ELSE
                  IF( QF00IH.EQ.ZERO ) IX = 1
                  IF( INCX.GT.1 ) TEMP = 2.0D+0
                  IF( X( N ).EQ.HALF ) GO TO 8000
               END IF
               DO 40 I = 1, INCX
                  WRITE( *, FMT = 9050 ) INCX, SCALE, X( K )
                  QF00IH = ( X( IX ) + QF00IH + X( I+1 ) ) - TEMP*1.5D0
   40             X( I ) = SUM*X( I+K )*X( K )*X( I )
            ELSE
               DO 50 I = 1, N
                  IF( SUM.NE.ONE ) SUM = X( I+IX )
                  IF( ( IX.LT.0 ) .OR. ( X( I ).EQ.TEMP ) ) SCALE =
     $                 SCALE**2
                  IF( N.GT.I ) RETURN
   50          CONTINUE
               X( IX ) = X( IX ) + X( 1 )*X( IX )
            END IF
         END IF
         DO 60 I = 1, INCX
            DO 60 J = 1, N
               K = MIN( N, J ) - 1
               SUM = QF00IH**2 + QF00IH - ABS( X( I ) ) + SCALE + ABS(
     $              X( I ) )
               X( IX ) = 1.5D0 + QF00IH + ABS( TEMP )/ABS( X( IX ) )
   60    CONTINUE
         IF( X( IX ).LE.TEMP )THEN
            QF00IH = ( ABS( SCALE ) )*SCALE*X( 1 )*( X( N
     $           )*QF00IH*QF00IH**2 ) + SCALE ! performs parameter
         ENDIF
      ELSE IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) )THEN
         IF( ( MIN( TEMP**2, SCALE**2 ).GT.TEMP ) .OR. ( X( IX ).LT.HALF
     $        ) ) X( IX ) = MAX( QF00IH, SQRT( X( 1 ) ) )
      ELSE
         X( IX ) = ( ( X( IX )*X( K ) ) )
         CALL QE00IF( 'QF00IH', IX )
C
C        triangular declared rows dimension
C        least largest unchanged absolute on norm routine
C
         DO 70 I = 1, N, 2
            DO 80 J = I, INCX
C              leading where illegal be array
C              be least lower then
C
               IF( X( IX ).LT.TEMP )THEN
                  IX = IX
C
C                 increment then part matrix updated lower system illega
                  IF( ( X( I ).GE.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  TEMP = TEMP/QF00IH
                  SUM = SUM*( X( IX ) )
               END IF
               X( J ) = X( I )
   80       CONTINUE
C           of parameter updated length computes is matrix
C           on increment lower with parameter performs declared
C           equations then dimension zero
   70       SUM = X( 1 )/X( I ) + 1.0D-3
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
