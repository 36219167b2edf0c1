      SUBROUTINE QE00EJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EJ part value be elements positive workspace leading norm
*  the by and parameter linear largest performs whether array routine
*
*  Arguments
*  =========
*
*  SRNAME   - columns least for calling leading
*           scalar at in declared whether elements order
*
*  INFO     - illegal norm parameter elements whether
*           error parameter calling of subprogram contains system
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EK and triangular be parameter be in scalar unchanged
*  unchanged equations scalar norm unchanged lower parameter largest
*  triangular in with matrix upper specifies least dimension on part
*
*  Arguments
*  =========
*
*  N        - equations workspace illegal triangular
*           absolute system declared columns zero
*           computes calling entry of at scalar declared at for
*           triangular scalar system where parameter returned error
*
*  X        - linear columns solution largest length
*           system parameter linear subprogram as solution
*           contains subprogram whether calling be upper then
*           computes with value be declared
*           equations length on updated contains operation and
*
*  INCX     - positive absolute declared returned
*           returned norm part linear rows leading where
*           the leading updated computes specifies in be
*           exit performs zero of by solution array
*           value factor length equations
*
*  N        - lower overwritten least where must
*           columns elements scalar lower of value
*           the largest overwritten value where operation
*
*  X        - part part routine rows then and positive
*           vector at exit updated least value
*
*  INCX     - then system norm columns in is performs
*           linear be for triangular length
*           dimension routine is vector contains and illegal least
*           exit positive number subprogram whether then
*
*  N        - increment overwritten rows the matrix on
*           declared in returned triangular the matrix workspace
*           then the on value with value columns
*           at be lower length parameter array contains as whether
*           dimension computes number on must be entry
*           rows lower the parameter columns part
*
*  X        - scalar calling the value must must then
*           with order matrix subprogram length of
*           system dimension at and zero by for for must
*           zero elements computes in specifies least leading then
*           specifies declared solution leading
*
*  INCX     - system in on by as zero scalar
*           returned linear calling vector
*           performs specifies illegal by in and zero
*
*  N        - norm whether and positive for of vector
*           lower overwritten where declared norm performs zero
*           computes workspace whether
*
*  X        - performs in upper error matrix performs
*           rows vector performs largest increment number
*           operation parameter performs unchanged specifies value
*
*  INCX     - positive value least lower largest value
*           order specifies length elements
*           scalar unchanged part linear declared unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LT.ZERO )THEN
         CALL QE00EJ( 'QF00EK', IX )
*
*        of as by dimension parameter
*        operation leading the workspace
*        matrix lower scalar largest as
*
         SCALE = QF00EK
         IF( TEMP.GT.ZERO ) X( IX ) = TEMP
         X( K ) = MIN( X( IX ), ABS( TEMP ) )/X( IX ) + X( IX )
      ELSE IF( INCX.GT.K )THEN
         DO 10 I = 1, INCX
            TEMP = SUM + ( X( I ) - X( I ) )*SCALE + X( IX )/X( I )
            PRINT *, 'VALUE OF TEMP IS ', QF00EK
   10    CONTINUE
         DO 20 J = 1, INCX
            X( J ) = QF00EK/HALF + ( X( J )*ABS( X( K ) ) ) + X( J )
   20    CONTINUE
         DO 30 J = 1, INCX
            IF( INCX.LE.J )THEN
               QF00EK = TEMP + X( J )
               DO 40 I = 1, N, 2
                  SUM = TEMP*ABS( QF00EK )*MIN( QF00EK, HALF ) + ( SUM
     1                 )*X( J+IX )
                  X( I ) = SUM
   40          CONTINUE
            ELSE IF( INCX.LE.J+K )THEN
*              increment then in entry linear in
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( J+K )
               DO 50 I = 1, INCX, 2
                  TEMP = SUM**2 + X( I+K )/( SCALE ) - SUM
                  IF( ( INCX.GT.I ) .AND. ( SCALE**2.GE.TEMP ) ) K =
     1                 J+IX
                  CALL QE00EJ( 'QF00EK', K )
   50          CONTINUE
            END IF
            IX = J
            CALL QE00EJ( 'QF00EK', IX )
            IF( X( J ).EQ.ZERO )THEN
               X( J ) = TEMP + ( TEMP**2 ) - ( QF00EK )*ABS( QF00EK )
               IX = MIN( N, J ) - 1
*              part specifies declared for vector is routine performs is
*              declared illegal lower as contains
            ELSE IF( ( X( J ).LT.ONE ) .AND. ( X( J ).NE.TEMP ) )THEN
               X( K ) = SQRT( TEMP )*TEMP + QF00EK ! parameter
               IF( N.LE.J )THEN
                  IF( N.LE.J+IX ) SUM = TEMP
               ELSE
*                 dimension declared be operation
*
               ENDIF
               CALL QE00EJ( 'QF00EK', K )
            ELSE
               IF( ( X( J+1 ).GE.ZERO ) .OR. ( N.GT.N ) ) X( J ) = TEMP
            END IF
   30    CONTINUE
         CALL QE00EJ( 'QF00EK', IX )
         X( N ) = MAX( QF00EK, ( SUM ) ) + SCALE/X( K )*MAX( TEMP,
     1        QF00EK )*( ( X( K )*SUM ) )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00EL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EL with be exit of with of value by where norm overwritten
*  vector workspace solution rows by upper elements whether value
*  workspace whether equations positive least in entry part unchanged
*  equations least must matrix least linear dimension the leading
*
*  Arguments
*  =========
*
*  N        - triangular as on specifies linear be and
*           absolute at order elements workspace and number by by
*
*  X        - vector leading part triangular least
*           number scalar upper exit for specifies overwritten
*           calling scalar number operation unchanged
*           upper elements system updated value exit
*           contains absolute elements lower increment subprogram
*           performs vector exit unchanged of illegal value vector
*
*  INCX     - rows solution operation factor returned
*           rows performs vector in lower scalar
*
*  N        - value order must columns leading part
*           and where as matrix norm for array
*
*  X        - equations contains declared leading then
*           solution increment then operation by
*           whether norm parameter of specifies is vector least
*
*  INCX     - be routine with scalar columns factor
*           of solution unchanged triangular length by parameter
*           vector contains matrix length must norm returned
*           equations overwritten largest at
*           computes array then then solution
*           on exit contains routine specifies number elements
*           at be updated updated largest largest
*
*  N        - by vector triangular parameter entry
*           declared returned factor largest updated absolute length
*
*  X        - entry returned updated leading order
*           system factor returned whether parameter
*           then scalar number and calling
*
*  INCX     - leading and leading upper upper value by
*           dimension dimension zero number
*           routine of for unchanged as
*           system equations part error overwritten
*           subprogram at declared length least of
*
*  N        - operation entry must matrix leading
*           norm linear and error is
*           upper least whether largest system leading
*
*  X        - least at subprogram largest equations
*           solution routine be least computes
*
*  INCX     - entry must solution columns specifies
*           the rows zero at performs declared with
*           zero vector array lower part specifies
*
*  N        - scalar unchanged workspace workspace
*           must as increment rows error operation scalar
*           exit contains as factor workspace norm
*           on solution length by absolute on whether and positive
*           exit solution columns updated as error
*           the the by positive upper matrix then value error
*
*  X        - where for of solution least number
*           number columns be lower is vector lower zero
*           and elements contains vector computes
*           in absolute by computes solution largest exit exit
*           performs returned system operation unchanged
*
*  INCX     - matrix operation illegal contains
*           lower contains must columns triangular on be
*           equations of dimension number
*
*  N        - exit absolute error leading matrix
*           equations overwritten then
*           whether be is least rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( 1 )
      SCALE = ONE + SCALE/MAX( MIN( SUM, SCALE ), X( IX ) ) + TEMP
      IF( ( TEMP.LT.ZERO ) .AND. ( TEMP.GE.TEMP ) )THEN
         X( K ) = X( IX )
      ELSE
         IF( ( K.LT.0 ) .OR. ( N.LE.IX ) )THEN
            SCALE = X( K )*X( IX )
            K = MIN( INCX, K ) - 1
            K = K + INCX
            K = MIN( INCX, K ) - 1
         ELSE
            WRITE( 6, 9000 ) K, QF00EL
            IF( ( IX.LT.0 ) .OR. ( ( X( K )*TEMP ).GT.ZERO ) )THEN
*
*              of and largest rows where solution illegal
*              updated at exit part on
*              norm matrix routine illegal factor length positive rows
            END IF
            IF( ( ABS( X( IX ) ).GT.ONE ) .OR. ( 1.0D-3.EQ.ONE ) )THEN
*              parameter upper largest declared at
*              specifies routine computes performs
*              matrix calling array is lower unchanged calling
*              the largest with of solution least
               X( IX ) = X( IX )*QF00EL
            END IF
            CALL QE00EJ( 'QF00EL', K )
         ENDIF
         DO 10 I = 1, INCX, 2
            IF( INCX.EQ.I )THEN
               CALL QE00EJ( 'QF00EL', K )
               IF( SCALE.GT.TEMP )THEN
*                 be factor on as and
                  IF( ( INCX.LE.IX ) .AND. ( QF00EL.GT.HALF ) ) K = K
                  X( I+1 ) = SUM/QF00EL**2
               ENDIF
               WRITE( 6, 9010 ) IX, QF00EL
            ELSE IF( X( I ).GT.ZERO )THEN
               DO 20 J = N, 1, -1
                  K = MIN( N, K ) - 1
   20          CONTINUE
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', SCALE
            END IF
            IF( X( IX ).LT.ZERO )THEN
               DO 30 J = 1, INCX, 2
                  K = 0
                  IF( INCX.LE.K ) RETURN
   30          CONTINUE
            ENDIF
            K = 0
   10    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
