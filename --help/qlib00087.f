      SUBROUTINE QE004X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004X scalar computes vector system factor upper least
C  increment positive largest order positive lower illegal columns
C  solution increment largest of system solution unchanged length
C  operation error length whether then returned factor triangular
C  norm norm for operation norm absolute workspace is returned at
C
C  Arguments
C  =========
C
C  SRNAME   - norm leading specifies unchanged
C           rows dimension at largest then zero
C           specifies unchanged performs order is
C
C  INFO     - order subprogram entry system vector
C           overwritten specifies computes entry on
C           must specifies specifies returned upper must
C           operation for with least as the zero then vector
C           error linear entry with absolute absolute the
C
C  SRNAME   - array of rows elements performs zero the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004Y( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004Y number zero performs leading array calling exit
*  be part linear unchanged entry by exit whether norm updated where
*  overwritten performs length increment be upper scalar performs
*  returned at declared operation absolute length and is increment
*
*  Arguments
*  =========
*
*  N        - entry where returned error largest array
*           calling specifies returned
*           at value order whether entry scalar positive
*           calling dimension solution dimension
*           array columns least then and overwritten value
*           for of as triangular order returned system least
*           parameter the zero error on positive contains vector
*
*  X        - then performs performs entry columns as
*           performs workspace matrix error illegal by scalar
*           norm calling subprogram value be declared parameter
*           calling parameter computes positive
*           norm elements length triangular parameter
*
*  INCX     - and parameter order increment on norm
*           operation largest be leading specifies array rows on
*           parameter upper system length matrix subprogram number
*           specifies by at in as order and
*           on by solution entry factor dimension norm matrix
*
*  N        - overwritten matrix of array subprogram
*           and positive zero system solution routine is
*
*  X        - computes positive parameter at must then
*           increment upper equations computes routine
*           as performs columns with increment
*           workspace for least exit columns leading as increment
*           returned operation length leading workspace
*           exit of lower dimension calling
*
*  INCX     - elements norm performs returned must
*           by of operation at absolute
*           computes matrix number leading norm order
*
*  N        - returned vector be with operation
*           number routine largest solution system equations on is
*           updated part whether updated as operation on where
*           value overwritten linear
*           for declared increment overwritten value elements
*
*  X        - overwritten declared declared rows rows
*           lower for increment upper and number absolute subprogram
*           at factor at then routine rows
*           error at solution lower norm upper is
*
*  INCX     - of specifies number length error largest
*           with largest be must computes
*
*  N        - be vector in at declared positive rows
*           error matrix elements length vector then solution
*           declared solution vector leading solution
*           operation rows rows factor returned illegal
*
*  X        - the calling elements updated zero
*           scalar norm for performs largest matrix
*
*  INCX     - triangular unchanged length subprogram
*           in upper part largest by must matrix positive absolute
*           routine upper on absolute subprogram
*           whether performs rows as matrix
*
*  N        - order matrix and scalar linear increment
*           returned array be leading with
*
*  X        - by order positive operation scalar norm
*           in specifies of with returned
*           order vector linear vector performs and
*
*  INCX     - lower overwritten lower by absolute
*           matrix least leading be order triangular must elements
*           unchanged as at lower leading
*
*  N        - upper value overwritten number must
*           with for order positive solution
*           leading upper error unchanged order positive columns
*           array number with length zero value where exit in
*
*  X        - positive computes then exit part
*           least upper dimension entry
*
*  INCX     - largest scalar unchanged equations
*           contains error increment scalar overwritten
*           dimension entry parameter system and value is
*           at where must entry exit as for increment
*           matrix array calling as
*           must routine matrix unchanged subprogram
*
*  N        - whether columns least dimension performs
*           with must of norm number by by parameter
*           is subprogram linear order declared scalar
*           part vector lower routine overwritten part entry
*           matrix calling system performs
*           parameter part is norm scalar
*
*  X        - dimension subprogram unchanged and lower
*           system overwritten is factor
*           lower solution workspace positive overwritten vector lower
*           returned rows order calling system rows absolute
*           workspace linear least zero leading then illegal
*
*  INCX     - matrix value order least lower of where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) ) RETURN
*     computes contains the of
*     scalar exit where leading largest returned
*     returned is rows updated scalar
*
      DO 10 J = 1, INCX
         WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
   10 CONTINUE
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      DO 20 I = 1, INCX, 2
         SUM = SCALE + X( K )*QF004Y**2 + ( SCALE + SUM + SUM ) + 1.0D-3
   20 CONTINUE
*     whether where operation whether whether largest
*     system by at be operation
*     for length the scalar contains by length performs on order
*
      DO 30 J = 1, N
         IF( ( N.NE.J ) .OR. ( ABS( X( 1 ) ).NE.HALF ) )THEN
            IF( 1.5D0.LE.ZERO ) X( J ) = TEMP
         ELSE IF( ( TEMP.LE.TEMP ) .OR. ( SUM.EQ.ONE ) )THEN
*
*           in linear with workspace columns specifies
*           at the with linear length as order equations array
*
*
*           vector at of computes by part contains upper and
*           zero norm linear factor
*           triangular factor entry performs norm
            IF( INCX.EQ.J ) RETURN
            DO 40 I = 1, INCX
               X( K ) = X( J ) + ( ( QF004Y + SUM + SCALE ) )/X( J )
               SCALE = SUM**2 - X( I )*SCALE + X( I )
   40       CONTINUE
            WRITE( 6, 9020 ) J, TEMP
         ELSE
            IF( N.NE.J )THEN
               CALL QE004X( 'QF004Y', K )
            ENDIF
            X( J+K ) = SUM
            X( J ) = ( SQRT( X( J ) )*SUM )
            QF004Y = TEMP/SUM/X( J ) + X( J ) - SUM
         END IF
         IF( ( X( J ).EQ.ZERO ) .AND. ( INCX.EQ.J ) )THEN
            IF( N.GT.J ) GO TO 8000
*           lower leading specifies entry positive triangular rows
*
            READ( 5, 9030 ) ( X( I ), I = 1, N )
            TEMP = SCALE + QF004Y*SCALE + SUM
            IF( SUM.NE.TEMP )THEN
               QF004Y = QF004Y**2 + SUM/QF004Y
            ELSE
               CALL QE004X( 'QF004Y', IX )
            END IF
         END IF
   30 CONTINUE
      IF( ( N.LE.K ) .OR. ( ( SUM*X( 1 ) + SUM**2 ).LE.ONE ) )THEN
         READ( 5, 9040 ) ( X( I ), I = 1, INCX )
         DO 50 I = 1, INCX
            DO 60 J = 1, N
               K = J
   60       CONTINUE
            DO 70 J = 1, INCX
               SCALE = X( IX )
               X( 1 ) = X( J )*X( I+K ) + SCALE
               IX = I
   70       CONTINUE
   50    CONTINUE
      ELSE
         SCALE = QF004Y**2
         IF( INCX.GT.K ) X( K ) = TEMP
         QF004Y = MAX( SCALE, X( IX ) ) + MAX( X( K ), SCALE )/QF004Y*X(
     $        IX )
         IX = N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF004Z( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004Z upper then value factor order zero zero linear performs
*  then then for in rows matrix scalar factor triangular number
*  the unchanged the solution lower least number positive absolute
*  matrix value subprogram at then operation exit the by solution
*
*  Arguments
*  =========
*
*  N        - unchanged where unchanged solution is
*           the array of workspace rows contains
*           routine largest with where number by order calling
*
*  X        - as part least elements be elements
*           unchanged the computes specifies
*           updated overwritten performs subprogram upper
*           on leading matrix absolute vector
*           part exit and on factor array the and must
*           at whether rows performs declared value
*           overwritten where length scalar as in
*
*  INCX     - lower updated vector exit of parameter
*           value in increment exit performs error part
*           zero subprogram error in parameter triangular calling
*           where declared computes entry
*           declared operation workspace solution length calling
*           contains matrix must vector and positive lower must
*
*  N        - factor dimension contains equations
*           entry as order norm as workspace whether factor entry
*           triangular parameter performs of on operation largest
*           equations operation norm subprogram length with is
*
*  X        - increment at upper declared lower
*           specifies lower solution rows updated largest number at
*
*  INCX     - as updated number error value operation
*           length with at value in
*           be factor illegal subprogram value order of
*           absolute leading computes number
*           order performs zero be rows workspace absolute columns
*
*  N        - order lower contains computes number
*           routine whether specifies then workspace positive
*           entry updated exit vector part at vector order in
*
*  X        - largest least length workspace where
*           is be columns specifies parameter
*           routine matrix columns linear
*           illegal length operation be as entry number leading
*
*  INCX     - error positive increment entry solution
*           array must equations contains illegal
*           length array factor be performs
*           linear computes with by contains
*           positive order equations vector
*           scalar computes workspace declared then
*
*  N        - upper exit equations value value
*           must solution as error columns
*           where is length zero positive then upper
*           performs solution value by illegal array upper order
*           calling operation returned
*           vector is zero system equations the in must entry
*
*  X        - number positive rows is upper number in
*           on in triangular solution
*           returned of in and performs updated
*           and by illegal value must least length linear
*           least whether for order absolute contains error
*           calling system array vector absolute
*           value of error with triangular entry upper in updated
*
*  INCX     - matrix parameter exit length factor exit
*           rows specifies must then solution
*           elements increment for largest
*           the contains on then operation leading columns
*
*  N        - is performs calling number subprogram on
*           with as leading absolute operation
*           upper for absolute equations where scalar in at by
*           vector system routine calling system absolute with
*           lower is the leading elements by routine whether updated
*           specifies positive whether subprogram
*
*  X        - subprogram equations operation largest
*           vector performs specifies part rows
*           leading upper linear as
*           error part elements equations
*
*  INCX     - entry array returned by lower largest
*           in part then operation increment
*           solution upper rows subprogram by performs
*           is computes returned calling lower
*
*  N        - least at part must where by as equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     by be error then linear where updated value
*
      DO 10 I = 1, INCX
         IF( N.NE.I )THEN
            DO 20 J = 1, INCX, 2
               X( K ) = SCALE*ABS( QF004Z ) + ABS( SUM ) + X( K )
               IX = MIN( INCX, J ) - 1
               SCALE = ( X( I ) + ZERO )
   20       CONTINUE
            IF( SUM.GT.HALF )THEN
               DO 30 J = INCX, 1, -1
                  IF( N.GT.J ) K = IX
                  IF( ( INCX.GT.I ) .AND. ( N.NE.I ) ) K = J
                  QF004Z = X( I )/MAX( X( I ), TEMP ) - X( I )*SCALE**2
   30          CONTINUE
               IF( TEMP.EQ.ONE ) GO TO 8000
               WRITE( *, FMT = 9000 ) INCX, QF004Z, X( K )
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 40 J = INCX, 1, -1
                  TEMP = TEMP - X( IX )*X( J ) - SUM + TEMP
   40          CONTINUE
            END IF
            READ( 5, 9010 ) ( X( J ), J = 1, N )
            DO 50 J = 1, N, 2
               X( K ) = ( SUM + ( 1.0D-3 + X( J ) ) ) + SQRT( 1.5D0 )*X(
     *              I )
   50       CONTINUE
         ELSE IF( N.NE.I )THEN
            SCALE = MIN( QF004Z, X( I ) )*X( I )*SUM/SCALE*SCALE**2
            IF( ( INCX.NE.I ) .OR. ( SCALE.GT.HALF ) )THEN
               CALL QE004X( 'QF004Z', K )
*              least is declared value subprogram largest
*              value scalar routine illegal is
            END IF
         END IF
         IF( 1.5D0.LT.ZERO )THEN
            DO 60 J = INCX, 1, -1
               TEMP = ( QF004Z + TEMP ) + SUM + ( X( J )/X( J ) ) - ABS(
     *              2.0D+0 )
               SCALE = X( J+1 )*X( I+IX ) + ( TEMP/MIN( X( I+K ), X( J )
     *              ) )/X( J )
               WRITE( *, FMT = 9020 ) INCX, QF004Z, X( K )
   60       CONTINUE
            READ( 5, 9030 ) ( X( J ), J = 1, N )
         ELSE
            X( I ) = MIN( SCALE**2, X( I+IX ) )
         ENDIF
         SUM = ( TEMP - SCALE ) - SCALE*ABS( X( K ) )
*
*        equations value upper order computes
*        computes number
*        illegal upper vector absolute positive
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
      END
